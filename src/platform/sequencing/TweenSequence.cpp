/*
 * Passes the calls on a sequence handle, with its id, to the running engine's TweenManager, which
 * holds the steps and their clock. Call order matters, since a step's start is fixed from what was
 * placed before it. With no engine running, the builder calls and Kill do nothing and IsPlaying is
 * false.
 */
#include "platform/sequencing/TweenSequence.h"

#include "platform/sequencing/TweenManager.h"

TweenSequence TweenSequence::Append(Tween tween) const {
  if (auto* tweens = TweenManager::Running()) tweens->Append(id, tween.Id());
  // The copy names the same sequence, so a chain builds one timeline.
  return *this;
}

TweenSequence TweenSequence::Join(Tween tween) const {
  if (auto* tweens = TweenManager::Running()) tweens->Join(id, tween.Id());
  return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
  if (auto* tweens = TweenManager::Running()) tweens->AppendInterval(id, seconds);
  return *this;
}

TweenSequence TweenSequence::AppendCallback(std::function<void()> callback) const {
  if (auto* tweens = TweenManager::Running()) tweens->AppendCallback(id, std::move(callback));
  return *this;
}

TweenSequence TweenSequence::OnComplete(std::function<void()> callback) const {
  if (auto* tweens = TweenManager::Running()) tweens->SetOnComplete(id, std::move(callback));
  return *this;
}

void TweenSequence::Kill() const {
  if (auto* tweens = TweenManager::Running()) tweens->Kill(id);
}

bool TweenSequence::IsPlaying() const {
  auto* tweens = TweenManager::Running();
  return tweens && tweens->IsPlaying(id);
}
