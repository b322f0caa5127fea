#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/ConsentForm.h"
#include "services/CheckInternet.h"

// The consent flow of the start-up scene; the checks start once consent is settled.
class UmpManager : public Component {
 public:
  Ref<ConsentForm> _consentForm;
  CheckInternet checkInternet;

  void Awake() override;

 private:
  void LoadForm();
  // A consent error is not the player's problem: the checks go on without the form.
  static void GoOn(const std::optional<std::string>& error);
};
