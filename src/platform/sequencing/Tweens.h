#pragma once
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/sequencing/Ease.h"
#include "platform/sequencing/Tween.h"
#include "platform/sequencing/TweenSequence.h"

// The tweening service as game code calls it; it works on the running engine's tweens.
// A new tween or sequence first advances in the frame after the one that made it. A tween or
// sequence is killed with the scene: at an unload every one is killed, no completion of theirs
// runs, except a tween of a persistent object that plays on its own (not in a sequence), which
// goes on; its callbacks, like a persistent component's fields, must not reach the scene's objects.
class Tweens {
 public:
  // The world position, transform.position. A UI element is drawn where its uiRect says, so
  // it moves with MoveUI.
  static Tween Move(Ref<GameObject> target, Vector3 to, float duration);
  // The centre of a UI element's rectangle (canvas units, relative to its UI parent), which is
  // what the canvas draws and clicks; throws InvalidOperationException for an object without one.
  static Tween MoveUI(Ref<GameObject> target, Vector2 to, float duration);
  // Euler angles, component by component from where they stand: 180 to 0 passes 90.
  static Tween Rotate(Ref<GameObject> target, Vector3 eulerTo, float duration);
  static Tween Scale(Ref<GameObject> target, Vector3 to, float duration);
  // From the getter's value when the tween starts playing; the setter gets every step.
  static Tween Value(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
  static TweenSequence NewSequence();

  // Stops every tween and sequence where it stands; no completion runs.
  static void KillAll();
  // Stops every tween of this object where it stands (a sequence goes on without them); no
  // completion runs. Returns how many were stopped.
  static int Kill(Ref<GameObject> target);
  // The same for its move tweens alone: a turn or a scaling of it goes on.
  static int KillMoves(Ref<GameObject> target);
  // Brings every tween of this object to its end at once, completions included (a sequence goes
  // on without them). Returns how many.
  static int Complete(Ref<GameObject> target);
  // Whether a tween of this object is playing.
  static bool IsTweening(Ref<GameObject> target);

  // The curve of tweens that name none.
  static void SetDefaultEase(Ease ease);
  static Ease DefaultEase();
};
