/*
 * Writes failure records to the cloud log and quits the application. SaveIt checks how many
 * records this component has pushed, then Attempt calls PushRecord and, if that throws, tries once
 * more with a fixed text. Awake has to obtain the reference before a push can succeed.
 */
#include "services/FirebaseSaveError.h"

#include <cstdio>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Utf16Text.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/services/cloud/CloudDatabase.h"
#include "services/FirebaseDeviceControl.h"

Ref<FirebaseSaveError> FirebaseSaveError::firebaseSaveError;

namespace {

constexpr std::size_t kMaxNameUnits = 100;
constexpr std::size_t kMaxTextUnits = 5000;

// Turns an unset value into an exception, which Attempt treats like any other failed push. The
// returned reference points into the caller's optional and is valid only as long as that lives.
const std::string& Required(const std::optional<std::string>& value, const char* what) {
  if (!value) throw NullReferenceException(std::string("error record without ") + what);
  return *value;
}

// "yyyyMMddHHmmssffff"
std::string RecordDate(const LocalDateTime& m) {
  char text[32];
  // Zero padding keeps each field at a fixed width: 9:05:07 with 250 ten-thousandths ends the text
  // as 0905070250.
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
    // Logged here and not through CatchAll, which on a device would call SaveIt and quit during
    // start-up.
    if (Application::isEditor()) Debug::LogError("FirebaseSaveError: " + CurrentExceptionText());
  }
}

void FirebaseSaveError::SaveIt(std::optional<std::string> deviceName1, std::optional<std::string> deviceModel1,
                               std::optional<std::string> errMsg, int version) {
  // After three pushed records a fourth report goes straight to the quit.
  if (recordsPushed >= kMaxRecordsPerRun) {
    Application::Quit();
    return;
  }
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
      // In the editor a failed attempt ends here, with neither a second try nor a quit.
      Debug::LogError("FirebaseSaveError.SaveIt: " + CurrentExceptionText());
      return;
    }
    // The flag limits the recursion to one level. The second try reads the start-up's facts, so
    // after an offline start, where they are unset, it fails too and only the quit remains.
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
  std::string name = Utf16Text::Cut(Required(deviceName1, "a device name"), kMaxNameUnits);
  std::string model = Utf16Text::Cut(Required(deviceModel1, "a device model"), kMaxNameUnits);
  std::string text = Utf16Text::Cut(Required(errMsg, "a failure text"), kMaxTextUnits);
  // 2. the record
  auto& services = Services::Current();
  std::string token = services.GetSettings().ErrorToken();
  // Checked before anything is sent, so a bad setting fails the attempt without a push.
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
  // Counted only once the push calls have returned without throwing, so failed attempts do not use
  // up the limit.
  ++recordsPushed;
}
