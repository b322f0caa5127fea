#pragma once
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/sequencing/Ease.h"
#include "platform/sequencing/Tween.h"
#include "platform/sequencing/TweenSequence.h"

// The tweening service as game code calls it; it works on the running engine's tweens.
// A new tween or sequence first advances in the frame after the one that made it.
class Tweens {
 public:
  static Tween Move(Ref<GameObject> target, Vector3 to, float duration);
  // Euler angles, component by component from where they stand: 180 to 0 passes 90.
  static Tween Rotate(Ref<GameObject> target, Vector3 eulerTo, float duration);
  static Tween Scale(Ref<GameObject> target, Vector3 to, float duration);
  // From the getter's value when the tween starts playing; the setter gets every step.
  static Tween Value(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
  static TweenSequence NewSequence();

  // Stops every tween and sequence where it stands; no completion runs.
  static void KillAll();
  static bool IsTweening(Ref<GameObject> target);

  // The curve of tweens that name none.
  static void SetDefaultEase(Ease ease);
  static Ease DefaultEase();
};
