#include "platform/services/ConsentForm.h"

void ConsentForm::RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, const Done& done) {
  ++updateRequests;
  lastTagForUnderAge = tagForUnderAgeOfConsent;
  status = ConsentStatus::NotRequired;
  if (done) done(std::nullopt);
}

void ConsentForm::LoadConsentForm(const Loaded& done) {
  if (done) done(nullptr, std::string(kNotRequired));
}

void ConsentForm::Show(const Done& done) {
  if (done) done(std::string(kNotRequired));
}
