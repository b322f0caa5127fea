#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/world/PictureKeys.h"
#include "scenes/StartupScenes.h"
#include "services/LaunchScenes.h"

namespace {
const Color kBackColour{0.08f, 0.2f, 0.12f};
// Four times this after the logo's scale-in.
const Vector2 kLogoSize{220.0f, 220.0f};
}  // namespace

void BuildSplashScene(Scene& scene) {
  auto back = scene.CreateObject("background");
  back->uiRect = UIRect{{0.0f, 0.0f}, {1920.0f, 1080.0f}};
  back->AddComponent<Image>()->color = kBackColour;

  auto icon = scene.CreateObject("icon1");
  icon->uiRect = UIRect{{0.0f, 0.0f}, kLogoSize};
  auto image = icon->AddComponent<Image>();
  image->sprite = scene.CreateSprite(PictureKeys::splashLogo);
  image->raycastTarget = false;

  scene.CreateObject("LaunchScenes")->AddComponent<LaunchScenes>()->icon1 = icon;
}
