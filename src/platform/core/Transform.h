#pragma once
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class GameObject;

// A UI element's parent. Assigning it (`child->transform.parent = panel.Get();`) is the same as
// GameObject::SetParent: the parent's child list follows. It reads as the parent's pointer.
// A copied Transform holds a snapshot that is linked to no object.
class ParentLink {
 public:
  ParentLink() = default;
  ParentLink(const ParentLink& other) : target(other.target) {}
  ParentLink& operator=(const ParentLink& other) { return *this = other.target; }
  ParentLink& operator=(GameObject* parent);
  ParentLink& operator=(const Ref<GameObject>& parent) { return *this = parent.Get(); }

  operator GameObject*() const { return target; }
  operator Ref<GameObject>() const { return target; }
  GameObject* operator->() const { return target; }
  GameObject* Get() const { return target; }

 private:
  friend class GameObject;
  GameObject* owner = nullptr;
  GameObject* target = nullptr;
};

struct Transform {
  Vector3 position;
  Vector3 eulerAngles;  // degrees
  Vector3 localScale{1.0f, 1.0f, 1.0f};
  // UI children are placed and scaled within their parent; world objects keep none.
  ParentLink parent;
};
