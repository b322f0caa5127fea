/*
 * Builds the splash: a full-canvas background, the logo over it, and the LaunchScenes component
 * that is handed the logo as its icon1.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/world/PictureKeys.h"
#include "scenes/SceneObjects.h"
#include "scenes/StartupScenes.h"
#include "services/LaunchScenes.h"

namespace {
// Four times this after the logo's scale-in.
const Vector2 kLogoSize{220.0f, 220.0f};
}  // namespace

void BuildSplashScene(Scene& scene) {
  MakeUI(scene, "background", nullptr, {0.0f, 0.0f}, SceneLooks::kCanvasSize)->AddComponent<Image>()->color =
      SceneLooks::kBackColour;

  // At four times kLogoSize the logo is 880 by 880, which still fits the canvas height of 1080.
  auto icon = MakeUI(scene, "icon1", nullptr, {0.0f, 0.0f}, kLogoSize);
  auto image = icon->AddComponent<Image>();
  image->sprite = scene.CreateSprite(PictureKeys::splashLogo);
  image->raycastTarget = false;

  scene.CreateObject("LaunchScenes")->AddComponent<LaunchScenes>()->icon1 = icon;
}
