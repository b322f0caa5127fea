#include "services/AdmobManager.h"

#include "platform/sequencing/Tweens.h"
#include "services/CatchAll.h"

namespace {
constexpr float kNoBannerHeight = 7.0f;
constexpr float kBannerMoveSeconds = 0.3f;
}  // namespace

void AdmobManager::Awake() {
  RegisterSingleton(admobManager);
  btn = 0;
}

void AdmobManager::RemoveBanner() {
  CatchAll([this] {
    Vector3 at = p3Pos->transform.position;
    Tweens::Move(p3Pos, {at.x, kNoBannerHeight, at.z}, kBannerMoveSeconds);
  });
}
