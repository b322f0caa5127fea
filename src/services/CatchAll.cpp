/*
 * Ends exceptions in one place: CatchAll runs the operation and passes the text of whatever
 * escapes to ReportFailure.
 */
#include "services/CatchAll.h"

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Exceptions.h"
#include "services/FirebaseDeviceControl.h"
#include "services/FirebaseSaveError.h"

void CatchAll(const std::function<void()>& operation) {
  try {
    operation();
  } catch (...) {
    // Read inside the handler, where the exception is still the current one.
    ReportFailure(CurrentExceptionText());
  }
}

void ReportFailure(const std::string& exceptionText) {
  if (Application::isEditor()) {
    Debug::LogError(exceptionText);
    return;
  }
  Application::NoteFailure(exceptionText);
  try {
    FirebaseSaveError::firebaseSaveError->SaveIt(FirebaseDeviceControl::deviceName1,
                                                 FirebaseDeviceControl::deviceModel1, exceptionText,
                                                 FirebaseDeviceControl::appv);
  } catch (...) {
    // Reached when the reporting itself throws; nothing is rethrown, so callers need no handler.
    Application::Quit();
  }
}
