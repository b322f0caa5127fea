#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <typeinfo>

#include "platform/core/Exceptions.h"

// A borrowed, checked reference to a scene-owned thing. Dereferencing an empty one
// throws instead of crashing, so a missing scene link ends in the catch-all.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr(target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : ptr(other.Get()) {}

  T* operator->() const { return &Deref(); }
  T& operator*() const { return Deref(); }
  T* Get() const { return ptr; }
  explicit operator bool() const { return ptr != nullptr; }
  bool IsNull() const { return ptr == nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.ptr == b.ptr; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.ptr == nullptr; }

 private:
  T& Deref() const {
    if (!ptr) throw NullReferenceException(std::string("empty reference to ") + typeid(T).name());
    return *ptr;
  }
  T* ptr = nullptr;
};

template <class T>
struct std::hash<Ref<T>> {
  std::size_t operator()(const Ref<T>& r) const noexcept { return std::hash<T*>()(r.Get()); }
};
