/*
 * Keeps the object tree consistent from both ends: a child's parent link and its parent's child
 * list change together, since SetParent and an assignment to an owned transform.parent both end in
 * Reparent. Objects without a parent have no list to sit in and are ordered by a number instead.
 * Activity and scale are not cached; each call works them out by walking up the parents.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Scene.h"
#include "platform/world/Camera.h"

namespace {
// One order for every top-level object of the run, so objects that move between scenes keep
// their place; moving to the front counts down from zero.
std::int64_t nextLastOrder = 0;
std::int64_t nextFirstOrder = 0;
}  // namespace

// A link with an owner goes through Reparent so the child lists follow; one without an owner just
// stores the pointer.
ParentLink& ParentLink::operator=(GameObject* parent) {
  if (owner)
    owner->Reparent(parent);
  else
    target = parent;
  return *this;
}

GameObject::GameObject(Scene* scene_, std::string name_, std::string tag_, int creationIndex_)
    : name(std::move(name_)),
      tag(std::move(tag_)),
      scene(scene_),
      creationIndex(creationIndex_),
      rootOrder(++nextLastOrder) {
  transform.parent.owner = this;
}

GameObject::~GameObject() {
  // Objects of a scene go one by one; each leaves the others' links as it found them.
  if (GameObject* parent = transform.parent.target) std::erase(parent->children, this);
  // Clears target directly: an assignment to parent would run Reparent, which erases from the very
  // list being walked here.
  for (GameObject* child : children) child->transform.parent.target = nullptr;
}

void GameObject::SetParent(Ref<GameObject> parent) { Reparent(parent.Get()); }

// The loop check runs before any link changes, so a throw leaves the tree as it was. Giving the
// same parent again returns early and keeps the sibling position.
void GameObject::Reparent(GameObject* parent) {
  GameObject* old = transform.parent.target;
  if (parent == old) return;
  for (const GameObject* p = parent; p; p = p->transform.parent.target)
    if (p == this)
      throw InvalidOperationException("\"" + parent->name + "\" cannot become the parent of \"" + name +
                                      "\": it lies below it");
  if (old) std::erase(old->children, this);
  transform.parent.target = parent;
  if (parent) parent->children.push_back(this);
}

void GameObject::SetAsLastSibling() {
  if (GameObject* parent = transform.parent.target) {
    std::erase(parent->children, this);
    parent->children.push_back(this);
  } else {
    rootOrder = ++nextLastOrder;
  }
}

void GameObject::SetAsFirstSibling() {
  if (GameObject* parent = transform.parent.target) {
    std::erase(parent->children, this);
    parent->children.insert(parent->children.begin(), this);
  } else {
    // New objects get 1, 2, 3 and moves to the front get -1, -2, so the latest one moved sorts
    // first.
    rootOrder = --nextFirstOrder;
  }
}

Ref<GameObject> GameObject::GetChild(int index) const {
  if (index < 0 || index >= ChildCount())
    throw ArgumentOutOfRangeException("child " + std::to_string(index) + " of \"" + name + "\", which has " +
                                      std::to_string(ChildCount()));
  return children[static_cast<std::size_t>(index)];
}

std::vector<GameObject*> GameObject::Subtree() {
  std::vector<GameObject*> all{this};
  // With B and C under A, and D under B, the list grows from {A} to {A, B, C} to {A, B, D, C}.
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Depth first: a node's children go right after it, before its later siblings.
    const auto& below = all[i]->children;
    all.insert(all.begin() + static_cast<std::ptrdiff_t>(i) + 1, below.begin(), below.end());
  }
  return all;
}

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

// A camera becomes the scene's main one only while the scene has none. Without a current engine
// the component is added but not announced.
void GameObject::OnComponentAdded(Component* component) {
  if (auto* camera = dynamic_cast<Camera*>(component); camera && scene && !scene->mainCamera)
    scene->mainCamera = camera;
  if (Engine::HasCurrent()) Engine::Current().OnComponentCreated(component);
}
