#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/world/Camera.h"

GameObject::GameObject(Scene* scene_, std::string name_, std::string tag_, int creationIndex_)
    : name(std::move(name_)), tag(std::move(tag_)), scene(scene_), creationIndex(creationIndex_) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->transform.parent)
    if (!o->active) return false;
  return true;
}

Vector3 GameObject::HierarchyScale() const {
  Vector3 s{1.0f, 1.0f, 1.0f};
  for (const GameObject* o = this; o; o = o->transform.parent) {
    s.x *= o->transform.localScale.x;
    s.y *= o->transform.localScale.y;
    s.z *= o->transform.localScale.z;
  }
  return s;
}

void GameObject::OnComponentAdded(Component* component) {
  if (auto* camera = dynamic_cast<Camera*>(component); camera && scene && !scene->mainCamera)
    scene->mainCamera = camera;
  if (Engine::HasCurrent()) Engine::Current().OnComponentCreated(component);
}
