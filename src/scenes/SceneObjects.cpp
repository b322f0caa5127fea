#include "scenes/SceneObjects.h"

#include "platform/core/Scene.h"

Ref<GameObject> MakeUI(Scene& scene, const std::string& name, Ref<GameObject> parent, Vector2 center, Vector2 size) {
  auto o = scene.CreateObject(name);
  o->transform.parent = parent.Get();
  o->uiRect = UIRect{center, size};
  return o;
}
