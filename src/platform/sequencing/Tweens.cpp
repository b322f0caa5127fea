/*
 * Forwards tween calls to the current engine's TweenManager, turning object references into raw
 * pointers on the way. The handles ask first whether an engine is running; these calls go straight
 * to Engine::Current().
 */
#include "platform/sequencing/Tweens.h"

#include "platform/core/Engine.h"
#include "platform/sequencing/TweenManager.h"

Tween Tweens::Move(Ref<GameObject> target, Vector3 to, float duration) {
  return Engine::Current().Tweens().AddMove(&*target, to, duration);
}

Tween Tweens::MoveUI(Ref<GameObject> target, Vector2 to, float duration) {
  return Engine::Current().Tweens().AddMoveUI(&*target, to, duration);
}

Tween Tweens::Rotate(Ref<GameObject> target, Vector3 eulerTo, float duration) {
  return Engine::Current().Tweens().AddRotate(&*target, eulerTo, duration);
}

Tween Tweens::Scale(Ref<GameObject> target, Vector3 to, float duration) {
  return Engine::Current().Tweens().AddScale(&*target, to, duration);
}

Tween Tweens::Value(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
  // The entry keeps both functions, so whatever they capture by reference must outlive the tween.
  return Engine::Current().Tweens().AddValue(std::move(getter), std::move(setter), to, duration);
}

TweenSequence Tweens::NewSequence() { return Engine::Current().Tweens().AddSequence(); }

void Tweens::KillAll() { Engine::Current().Tweens().KillAll(); }

// For a null pointer the manager stops nothing and returns 0.
int Tweens::Kill(Ref<GameObject> target) { return Engine::Current().Tweens().KillTweensOf(target.Get()); }

int Tweens::KillMoves(Ref<GameObject> target) { return Engine::Current().Tweens().KillMovesOf(target.Get()); }

int Tweens::Complete(Ref<GameObject> target) { return Engine::Current().Tweens().CompleteTweensOf(target.Get()); }

bool Tweens::IsTweening(Ref<GameObject> target) {
  // An empty reference gives false before the engine is asked for.
  return target && Engine::Current().Tweens().IsTweening(target.Get());
}

// Affects tweens made from now on: each entry copies the default when it is created.
void Tweens::SetDefaultEase(Ease ease) { Engine::Current().Tweens().SetDefaultEase(ease); }

Ease Tweens::DefaultEase() { return Engine::Current().Tweens().DefaultEase(); }
