/*
 * Forwards the calls on a tween handle, with its id, to the running engine's TweenManager, which
 * holds the tween's state. With no engine running, the setters and Kill do nothing and IsPlaying
 * is false.
 */
#include "platform/sequencing/Tween.h"

#include "platform/sequencing/TweenManager.h"

Tween Tween::SetEase(Ease ease) const {
  if (auto* tweens = TweenManager::Running()) tweens->SetEase(id, ease);
  // The copy carries the same id, so a chain configures one tween.
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (auto* tweens = TweenManager::Running()) tweens->SetDelay(id, seconds);
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  if (auto* tweens = TweenManager::Running()) tweens->SetOnUpdate(id, std::move(callback));
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (auto* tweens = TweenManager::Running()) tweens->SetOnComplete(id, std::move(callback));
  return *this;
}

void Tween::Kill() const {
  if (auto* tweens = TweenManager::Running()) tweens->Kill(id);
}

bool Tween::IsPlaying() const {
  auto* tweens = TweenManager::Running();
  return tweens && tweens->IsPlaying(id);
}
