#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/cloud/DatabaseReference.h"

// Turns a caught failure into one record under "errorLog" and ends the application.
class FirebaseSaveError : public Component {
 private:
  std::optional<DatabaseReference> reference;

 public:
  static Ref<FirebaseSaveError> firebaseSaveError;

  void Awake() override;

  // An unset name, model or text fails the record; then one more record with the text
  // "SaveItError" and the start-up's device facts is tried, and the quit follows either way.
  void SaveIt(std::optional<std::string> deviceName1, std::optional<std::string> deviceModel1,
              std::optional<std::string> errMsg, int version);

  // The leading part of UTF-8 text that fits in maxUnits UTF-16 code units; a character
  // that would not fit whole is dropped with everything after it.
  static std::string CutToUtf16Units(const std::string& text, std::size_t maxUnits);

 private:
  void Attempt(const std::optional<std::string>& deviceName1, const std::optional<std::string>& deviceModel1,
               const std::optional<std::string>& errMsg, int version, bool secondAttempt);
  void PushRecord(const std::optional<std::string>& deviceName1, const std::optional<std::string>& deviceModel1,
                  const std::optional<std::string>& errMsg, int version);
};
