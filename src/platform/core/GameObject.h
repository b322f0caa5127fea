#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/world/Look.h"

class Scene;

class GameObject {
 public:
  GameObject(Scene* scene, std::string name, std::string tag, int creationIndex);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  std::string tag;
  Transform transform;

  // Data for the backends: what to draw, what a ray can hit, where a UI element sits.
  Look look;
  std::optional<BoxCollider> collider;
  std::optional<UIRect> uiRect;

  bool activeSelf() const { return active; }
  // Active and every UI parent active.
  bool activeInHierarchy() const;
  void SetActive(bool value) { active = value; }

  template <class T, class... Args>
  Ref<T> AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    raw->gameObject = this;
    components.push_back(std::move(component));
    OnComponentAdded(raw);
    return raw;
  }
  // The first component of type T, or an empty reference.
  template <class T>
  Ref<T> GetComponent() const {
    for (auto& c : components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  Scene* OwnerScene() const { return scene; }
  int CreationIndex() const { return creationIndex; }
  // Scale multiplied through the UI parents; 0 in any axis hides the object.
  Vector3 HierarchyScale() const;

  // Engine use: moves the object to another scene (persistent objects).
  void MoveToScene(Scene* target) { scene = target; }

 private:
  void OnComponentAdded(Component* component);
  Scene* scene;
  int creationIndex;
  bool active = true;
  std::vector<std::unique_ptr<Component>> components;
};
