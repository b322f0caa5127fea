/*
 * Advances a play time by the frame's delta and derives both the current picture and the bob
 * offset from it. Nothing else is stored per frame, so resetting the time on a new controller
 * restarts both.
 */
#include "platform/world/Animator.h"

#include <cmath>
#include <numbers>

#include "platform/core/Time.h"

void Animator::SetController(Ref<AnimatorController> value) {
  controller = value;
  playTime = 0.0f;
}

void Animator::Update() {
  if (enabled && controller) playTime += Time::deltaTime();
}

int Animator::CurrentFrameIndex() const {
  const AnimatorController* c = controller.Get();
  if (!c || c->frames.empty()) return -1;
  const auto count = static_cast<long>(c->frames.size());
  // The modulo makes the cycle repeat: 1.3 seconds at 4 frames per second is 5.2, floored to 5,
  // and with 3 frames that shows index 2.
  return static_cast<int>(static_cast<long>(std::floor(playTime * c->framesPerSecond)) % count);
}

Ref<Sprite> Animator::CurrentFrame() const {
  int index = CurrentFrameIndex();
  if (index < 0) return nullptr;
  return controller->frames[static_cast<std::size_t>(index)];
}

Vector2 Animator::Offset() const {
  const AnimatorController* c = controller.Get();
  if (!c || c->bobHeight == 0.0f || c->bobPeriod <= 0.0f) return {};
  // Half a period gives a phase of pi and the full bobHeight; a whole period returns to 0.
  float phase = playTime / c->bobPeriod * 2.0f * std::numbers::pi_v<float>;
  // Starts at rest and rises first, so a freshly assigned avatar does not jump.
  return {0.0f, c->bobHeight * 0.5f * (1.0f - std::cos(phase))};
}
