#include "services/LaunchScenes.h"

#include "platform/core/SceneManager.h"
#include "platform/sequencing/Tweens.h"
#include "services/CatchAll.h"

namespace {
constexpr int kTableScene = 2;
constexpr float kLogoSeconds = 2.0f;
}  // namespace

void LaunchScenes::Awake() {
  CatchAll([this] {
    Tweens::Scale(icon1, {4.0f, 4.0f, 1.0f}, kLogoSeconds).OnComplete([] {
      // Activated by the engine once loaded; nothing here waits on it.
      SceneManager::LoadSceneAsync(kTableScene);
    });
  });
}
