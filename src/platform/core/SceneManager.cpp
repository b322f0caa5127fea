/*
 * Forwards each call to the current engine and keeps no state of its own.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

void SceneManager::LoadScene(int buildIndex) { Engine::Current().RequestSceneLoad(buildIndex); }

std::shared_ptr<const AsyncSceneLoad> SceneManager::LoadSceneAsync(int buildIndex) {
  return Engine::Current().RequestSceneLoadAsync(buildIndex);
}

int SceneManager::ActiveSceneIndex() { return Engine::Current().ActiveSceneIndex(); }

// Dereferencing makes an empty reference throw NullReferenceException here, so the engine's method
// is never called with a null pointer.
void SceneManager::DontDestroyOnLoad(Ref<GameObject> object) { Engine::Current().DontDestroyOnLoad(&*object); }

Ref<GameObject> SceneManager::FindPersistent(const std::string& name) {
  return Engine::Current().PersistentScene().FindByName(name);
}
