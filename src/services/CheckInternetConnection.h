#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// CheckInternet's connectivity test, as a component of the start-up scene.
class CheckInternetConnection : public Component {
 public:
  static inline Ref<CheckInternetConnection> checkInternetConnection;

  void Awake() override;

  bool CheckIt();
};
