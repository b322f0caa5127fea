#pragma once
#include <cstdint>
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
  // The first component of type T on this object or below it: the object itself first, then
  // each child's subtree in child order (depth first). Inactive objects are searched too, since
  // labels are written on pages that are not showing; with includeInactive false an object that
  // is not active (itself, or the start object in its hierarchy) is skipped with its subtree.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = true) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    return FindInSubtree<T>(includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // UI hierarchy. The children are in the order they were given this parent; the list follows
  // every assignment of a child's transform.parent. A parent that would make a loop throws.
  void SetParent(Ref<GameObject> parent);
  const std::vector<GameObject*>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  // Throws ArgumentOutOfRangeException outside 0 .. ChildCount() - 1.
  Ref<GameObject> GetChild(int index) const;
  // Sibling order is drawing order: a later sibling is drawn over an earlier one and takes the
  // touch first. Objects without a parent are siblings in their scene, first in creation order.
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // The key that orders objects without a parent (smaller first).
  std::int64_t RootOrder() const { return rootOrder; }
  // This object and all below it, depth first, this object first.
  std::vector<GameObject*> Subtree();

  Scene* OwnerScene() const { return scene; }
  int CreationIndex() const { return creationIndex; }
  // Scale multiplied through the UI parents; 0 in any axis hides the object.
  Vector3 HierarchyScale() const;

  // Engine use: moves the object to another scene (persistent objects).
  void MoveToScene(Scene* target) { scene = target; }

 private:
  friend class ParentLink;
  template <class T>
  Ref<T> FindInSubtree(bool includeInactive) const {
    if (auto own = GetComponent<T>()) return own;
    for (const GameObject* child : children) {
      if (!includeInactive && !child->activeSelf()) continue;
      if (auto found = child->FindInSubtree<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  void Reparent(GameObject* parent);
  void OnComponentAdded(Component* component);
  std::vector<GameObject*> children;
  Scene* scene;
  int creationIndex;
  std::int64_t rootOrder;
  bool active = true;
  std::vector<std::unique_ptr<Component>> components;
};
