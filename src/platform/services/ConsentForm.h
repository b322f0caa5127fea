#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Ref.h"

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// The user-consent service and its form. No consent is required on this platform: the
// information update completes at once, no form is available and the status is NotRequired.
class ConsentForm {
 public:
  using Done = std::function<void(std::optional<std::string> error)>;
  using Loaded = std::function<void(Ref<ConsentForm> form, std::optional<std::string> error)>;

  void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, const Done& done);
  bool IsConsentFormAvailable() const { return false; }
  ConsentStatus Status() const { return status; }
  // Completes at once with no form and the error "not required".
  void LoadConsentForm(const Loaded& done);
  void Show(const Done& done);

  int UpdateRequests() const { return updateRequests; }
  bool LastTagForUnderAgeOfConsent() const { return lastTagForUnderAge; }

  static constexpr const char* kNotRequired = "not required";

 private:
  ConsentStatus status = ConsentStatus::Unknown;
  int updateRequests = 0;
  bool lastTagForUnderAge = false;
};
