#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The table's link to the advertising service, which never shows anything.
// FIXME: only the banner removal so far; the service start and the rewarded offer come later.
class AdmobManager : public Component {
 public:
  static inline Ref<AdmobManager> admobManager;

  int btn = 0;
  Ref<GameObject> p3Pos;

  void Awake() override;

  // Seat 3's position object back to its no-banner height.
  void RemoveBanner();
};
