#include "services/FirebaseSaveError.h"

#include <cstdio>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Exceptions.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/services/cloud/CloudDatabase.h"
#include "services/FirebaseDeviceControl.h"

Ref<FirebaseSaveError> FirebaseSaveError::firebaseSaveError;

namespace {

constexpr std::size_t kMaxNameUnits = 100;
constexpr std::size_t kMaxTextUnits = 5000;

const std::string& Required(const std::optional<std::string>& value, const char* what) {
  if (!value) throw NullReferenceException(std::string("error record without ") + what);
  return *value;
}

// "yyyyMMddHHmmssffff"
std::string RecordDate(const LocalDateTime& m) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d%04d", m.year, m.month, m.day, m.hour, m.minute, m.second,
                m.tenThousandths);
  return text;
}

}  // namespace

void FirebaseSaveError::Awake() {
  RegisterSingleton(firebaseSaveError);
  // Without the reference every report fails at its push and ends in the quit.
  try {
    reference = Services::Current().GetCloud().Reference("errorLog");
  } catch (...) {
    if (Application::isEditor()) Debug::LogError("FirebaseSaveError: " + CurrentExceptionText());
  }
}

void FirebaseSaveError::SaveIt(std::optional<std::string> deviceName1, std::optional<std::string> deviceModel1,
                               std::optional<std::string> errMsg, int version) {
  Attempt(deviceName1, deviceModel1, errMsg, version, false);
}

void FirebaseSaveError::Attempt(const std::optional<std::string>& deviceName1,
                                const std::optional<std::string>& deviceModel1,
                                const std::optional<std::string>& errMsg, int version, bool secondAttempt) {
  try {
    PushRecord(deviceName1, deviceModel1, errMsg, version);
    Application::Quit();
  } catch (...) {
    if (Application::isEditor()) {
      Debug::LogError("FirebaseSaveError.SaveIt: " + CurrentExceptionText());
      return;
    }
    if (!secondAttempt)
      Attempt(FirebaseDeviceControl::deviceName1, FirebaseDeviceControl::deviceModel1, std::string("SaveItError"),
              FirebaseDeviceControl::appv, true);
    Application::Quit();
  }
}

void FirebaseSaveError::PushRecord(const std::optional<std::string>& deviceName1,
                                   const std::optional<std::string>& deviceModel1,
                                   const std::optional<std::string>& errMsg, int version) {
  // 1. cuts
  std::string name = CutToUtf16Units(Required(deviceName1, "a device name"), kMaxNameUnits);
  std::string model = CutToUtf16Units(Required(deviceModel1, "a device model"), kMaxNameUnits);
  std::string text = CutToUtf16Units(Required(errMsg, "a failure text"), kMaxTextUnits);
  // 2. the record
  auto& services = Services::Current();
  std::string token = services.GetSettings().ErrorToken();
  if (!Settings::IsWellFormedErrorToken(token))
    throw InvalidOperationException("the error token setting is missing or malformed");
  CloudFields record = {
      {"name", name},
      {"model", model},
      {"errMsg", text},
      {"version", std::int64_t{version}},
      {"date", RecordDate(services.GetDeviceFacts().Now())},
      {"token", token},
  };
  // 3. push, not awaited
  if (!reference) throw NullReferenceException("FirebaseSaveError has no reference to \"errorLog\"");
  reference->Push().UpdateChildren(record);
}

std::string FirebaseSaveError::CutToUtf16Units(const std::string& text, std::size_t maxUnits) {
  std::size_t units = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    auto lead = static_cast<unsigned char>(text[at]);
    // Four-byte sequences are outside the basic plane: a surrogate pair, two units.
    std::size_t bytes = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::size_t width = bytes == 4 ? 2 : 1;
    if (at + bytes > text.size()) bytes = text.size() - at;
    if (units + width > maxUnits) return text.substr(0, at);
    units += width;
    at += bytes;
  }
  return text;
}
