#pragma once
#include "platform/core/Component.h"

// Tells the analytics service that the game was started.
class FirebasaAnalyticsManager : public Component {
 public:
  void Awake() override;
};
