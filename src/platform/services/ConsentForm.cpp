/*
 * Logs each request, settles its outcome at once from the scripted state, and posts the callback
 * to the queue, where it waits for a delivery. The update and the showing share Complete, which
 * may move the status; loading leaves the status alone.
 */
#include "platform/services/ConsentForm.h"

#include <algorithm>

void ConsentForm::RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, Done done) {
  calls.push_back(std::string("RequestConsentInfoUpdate(underAge=") + (tagForUnderAgeOfConsent ? "true" : "false") +
                  ")");
  Complete(Step::Update, std::move(done));
}

void ConsentForm::LoadConsentForm(Loaded done) {
  calls.push_back("LoadConsentForm");
  std::optional<std::string> error = errors[static_cast<int>(Step::Load)];
  // A scripted load error takes precedence over "not required".
  if (!formAvailable && !error) error = kNotRequired;
  Ref<ConsentForm> form = error ? nullptr : this;
  completions.Post(
      [done = std::move(done), form, error] {
        if (done) done(form, error);
      },
      completions.SceneTicket());
}

void ConsentForm::Show(Done done) {
  calls.push_back("Show");
  Complete(Step::Show, std::move(done));
}

// A step that succeeds moves the status on; its completion comes on a later frame.
void ConsentForm::Complete(Step step, Done done) {
  std::optional<std::string> error = errors[static_cast<int>(step)];
  if (!error) Advance();
  // The error is captured by value, so a later SetError does not change an answer already queued.
  completions.Post(
      [done = std::move(done), error] {
        if (done) done(error);
      },
      completions.SceneTicket());
}

void ConsentForm::SetStatusSequence(std::vector<ConsentStatus> statuses) {
  statusSequence = std::move(statuses);
  nextStatus = 0;
}

void ConsentForm::SetError(Step step, std::optional<std::string> error) {
  errors[static_cast<int>(step)] = std::move(error);
}

void ConsentForm::Advance() {
  if (statusSequence.empty()) return;
  // With {Required, Obtained}, the first success gives index 0, the second 1, and a third min(2,
  // 1) = 1, so Obtained stays.
  status = statusSequence[std::min(nextStatus, statusSequence.size() - 1)];
  ++nextStatus;
}
