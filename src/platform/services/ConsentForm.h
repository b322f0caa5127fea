#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/services/CompletionQueue.h"

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// The user-consent service and its form. No consent is required on this platform: the
// information update succeeds, no form is available and the status is NotRequired. Tests
// script the service to cover the other answers. Completions arrive on the main thread on a
// later frame, as the service's would, and are dropped when their scene unloads.
class ConsentForm {
 public:
  using Done = std::function<void(std::optional<std::string> error)>;
  using Loaded = std::function<void(Ref<ConsentForm> form, std::optional<std::string> error)>;
  enum class Step { Update, Load, Show };

  void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, Done done);
  bool IsConsentFormAvailable() const { return formAvailable; }
  ConsentStatus Status() const { return status; }
  // Without an available form, completes with no form and the error "not required".
  void LoadConsentForm(Loaded done);
  void Show(Done done);

  // script
  void SetFormAvailable(bool value) { formAvailable = value; }
  // The status after the information update, then after each showing of the form; the last
  // one stays.
  void SetStatusSequence(std::vector<ConsentStatus> statuses);
  // That step completes with this error (nothing: succeeds) from now on.
  void SetError(Step step, std::optional<std::string> error);

  // Every call in order, e.g. "RequestConsentInfoUpdate(underAge=false)", "LoadConsentForm".
  const std::vector<std::string>& Calls() const { return calls; }
  CompletionQueue& Completions() { return completions; }

  static constexpr const char* kNotRequired = "not required";

 private:
  void Complete(Step step, Done done);
  void Advance();

  ConsentStatus status = ConsentStatus::Unknown;
  bool formAvailable = false;
  std::vector<ConsentStatus> statusSequence{ConsentStatus::NotRequired};
  std::size_t nextStatus = 0;
  std::optional<std::string> errors[3];
  std::vector<std::string> calls;
  CompletionQueue completions;
};
