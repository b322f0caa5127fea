/*
 * Links a component to the current engine's coroutines, passing itself as owner so that its
 * sequences can be stopped together, and runs the clean-up functions left by RegisterSingleton.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"

Component::~Component() = default;

CoroutineHandle Component::StartCoroutine(Coroutine routine) {
  return Engine::Current().Coroutines().Start(this, std::move(routine));
}

void Component::StopCoroutine(CoroutineHandle handle) { Engine::Current().Coroutines().Stop(handle); }

void Component::StopAllCoroutines() { Engine::Current().Coroutines().StopOwnedBy(this); }

void Component::ClearSingletons() {
  for (auto& clear : clearOnDestroy) clear();
  // Emptied so that a second call does nothing.
  clearOnDestroy.clear();
}
