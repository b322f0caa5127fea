#pragma once
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/cloud/DatabaseReference.h"

// Turns a caught failure into one record under "errorLog" and ends the application.
class FirebaseSaveError : public Component {
 private:
  std::optional<DatabaseReference> reference;
  // A burst of failures must not flood the log or stall the quit: the first few tell enough.
  static constexpr int kMaxRecordsPerRun = 3;
  int recordsPushed = 0;

 public:
  static Ref<FirebaseSaveError> firebaseSaveError;

  void Awake() override;

  // An unset name, model or text fails the record; then one more record with the text
  // "SaveItError" and the start-up's device facts is tried, and the quit follows either way.
  // Past the first few records of a run, only the quit.
  void SaveIt(std::optional<std::string> deviceName1, std::optional<std::string> deviceModel1,
              std::optional<std::string> errMsg, int version);

 private:
  void Attempt(const std::optional<std::string>& deviceName1, const std::optional<std::string>& deviceModel1,
               const std::optional<std::string>& errMsg, int version, bool secondAttempt);
  void PushRecord(const std::optional<std::string>& deviceName1, const std::optional<std::string>& deviceModel1,
                  const std::optional<std::string>& errMsg, int version);
};
