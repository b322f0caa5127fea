#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/sequencing/Coroutine.h"

class GameObject;

// Base of every scene component. The callbacks below are the only virtual functions
// game classes override.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  virtual void Awake() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnDestroy() {}

  Ref<GameObject> gameObject;

  // Starts a sequence owned by this component; it runs at once up to its first wait.
  CoroutineHandle StartCoroutine(Coroutine routine);
  void StopCoroutine(CoroutineHandle handle);
  void StopAllCoroutines();

  // Stores this component in a class's static singleton field and clears the field
  // again when the component goes with its scene.
  template <class T>
  void RegisterSingleton(Ref<T>& field) {
    field = static_cast<T*>(this);
    Ref<T>* slot = &field;
    T* self = static_cast<T*>(this);
    clearOnDestroy.push_back([slot, self] {
      if (slot->Get() == self) *slot = nullptr;
    });
  }

  // Engine use.
  bool awakeDone = false;
  void ClearSingletons();

 private:
  std::vector<std::function<void()>> clearOnDestroy;
};
