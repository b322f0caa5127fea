#pragma once
#include <memory>
#include <string>

#include "platform/core/AsyncSceneLoad.h"
#include "platform/core/Ref.h"

class GameObject;

// The game's door to scene loading, so that no game file reaches into the engine.
class SceneManager {
 public:
  // Unloads the active scene and builds this one at the end of the current frame, after the
  // end-of-frame waits; a later call in the same frame wins.
  static void LoadScene(int buildIndex);
  // Loads in the background; the scene that asked keeps running until the new one is activated.
  static std::shared_ptr<const AsyncSceneLoad> LoadSceneAsync(int buildIndex);
  // The build index of the active scene; -1 before the first load.
  static int ActiveSceneIndex();

  // Keeps the object, with everything below it, across scene loads. An object with a UI parent
  // leaves that parent first; an object that is persistent already stays as it is.
  static void DontDestroyOnLoad(Ref<GameObject> object);
  // The first persistent object of that name, or an empty reference.
  static Ref<GameObject> FindPersistent(const std::string& name);
};
