/*
 * Settles consent at start-up and then hands over to FirebaseDeviceControl through StartIt. Awake
 * asks for a consent update, whose callback either loads a form or goes straight on. LoadForm
 * shows the form while consent is required and runs again after it closes without an error. Errors
 * that the callbacks report leave through GoOn.
 */
#include "services/UmpManager.h"

#include "platform/core/Debug.h"
#include "platform/services/Services.h"
#include "services/CatchAll.h"
#include "services/FirebaseDeviceControl.h"

namespace {
ConsentForm& Consent() { return Services::Current().GetConsentForm(); }
}  // namespace

void UmpManager::Awake() {
  CatchAll([this] {
    checkInternet = CheckInternet();
    if (!checkInternet.CheckIt()) {
      FirebaseDeviceControl::firebaseDeviceControl->StartIt();
      return;
    }
    Consent().RequestConsentInfoUpdate(false, [this](std::optional<std::string> error) {
      // The callback may run after Awake has returned, outside the outer CatchAll, so it has one
      // of its own.
      CatchAll([this, &error] {
        if (error) {
          GoOn(error);
          return;
        }
        if (Consent().IsConsentFormAvailable())
          LoadForm();
        else
          FirebaseDeviceControl::firebaseDeviceControl->StartIt();
      });
    });
  });
}

void UmpManager::LoadForm() {
  Consent().LoadConsentForm([this](Ref<ConsentForm> form, std::optional<std::string> error) {
    CatchAll([this, &form, &error] {
      if (error) {
        GoOn(error);
        return;
      }
      _consentForm = form;
      if (Consent().Status() == ConsentStatus::Required) {
        // Shown again until the status is no longer Required.
        _consentForm->Show([this](std::optional<std::string> shown) {
          CatchAll([this, &shown] {
            if (shown) {
              GoOn(shown);
              return;
            }
            LoadForm();
          });
        });
      } else {
        FirebaseDeviceControl::firebaseDeviceControl->StartIt();
      }
    });
  });
}

void UmpManager::GoOn(const std::optional<std::string>& error) {
  // The error must hold a value, since it is dereferenced unchecked; the callers test it first.
  Debug::Log("consent: " + *error);
  FirebaseDeviceControl::firebaseDeviceControl->StartIt();
}
