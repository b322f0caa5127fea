#include <string>

#include "menus/ButtonControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/world/PictureKeys.h"
#include "scenes/TableLayout.h"

namespace {

// A face that looks about and blinks now and then: seven open frames, then one shut.
constexpr int kOpenFrames = 7;
constexpr float kAvatarFramesPerSecond = 3.5f;
constexpr float kAvatarBobHeight = 0.06f;
constexpr float kAvatarBobPeriod = 2.4f;

void WireButtonControl(Scene& scene) {
  auto buttons = scene.CreateObject("ButtonControl");
  auto bc = buttons->AddComponent<ButtonControl>();
  bc->buttonAS = buttons->AddComponent<AudioSource>();
  bc->buttonAS->clip = scene.CreateClip("click");
  // The game reads an avatar's number from its picture's name.
  for (int i = 0; i < PictureKeys::avatarCount; ++i) {
    auto open = scene.CreateSprite(std::to_string(i), PictureKeys::Avatar(i));
    auto shut = scene.CreateSprite(std::to_string(i) + "_blink", PictureKeys::AvatarBlink(i));
    bc->spLst.Add(open);
    auto controller = scene.CreateAnimatorController("avatar" + std::to_string(i));
    for (int f = 0; f < kOpenFrames; ++f) controller->frames.push_back(open);
    controller->frames.push_back(shut);
    controller->framesPerSecond = kAvatarFramesPerSecond;
    controller->bobHeight = kAvatarBobHeight;
    controller->bobPeriod = kAvatarBobPeriod;
    bc->animLst.Add(controller);
  }
}

}  // namespace

void WireMenuComponents(Scene& scene, TableLayout& layout) {
  (void)layout;
  WireButtonControl(scene);
}
