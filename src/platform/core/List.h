/*
 * Wraps a vector with signed int indexes and checks each index before use, so a bad one throws
 * ArgumentOutOfRangeException instead of reaching the vector. Searches by value compare with T's
 * == and report a missing item as -1 or false rather than throwing. The iterators and Items()
 * expose the storage itself, so adding or removing during a walk can invalidate them.
 */
#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Ref.h"

// Ordered list with the operations the game uses; every bad index throws.
template <class T>
class List {
 public:
  List() = default;
  // The parameter hides the member: the items in parentheses is the argument.
  List(std::initializer_list<T> items) : items(items) {}

  int Count() const { return static_cast<int>(items.size()); }
  bool Empty() const { return items.empty(); }

  T& operator[](int index) { return items[Check(index)]; }
  const T& operator[](int index) const { return items[Check(index)]; }

  void Add(const T& item) { items.push_back(item); }
  void AddRange(const List& other) { items.insert(items.end(), other.items.begin(), other.items.end()); }
  // Index Count() is allowed here and appends: with 3 items, 0 to 3 are valid.
  void Insert(int index, const T& item) {
    if (index < 0 || index > Count()) Throw(index);
    items.insert(items.begin() + index, item);
  }
  // Removes the first occurrence; false when absent.
  bool Remove(const T& item) {
    auto it = std::find(items.begin(), items.end(), item);
    if (it == items.end()) return false;
    items.erase(it);
    return true;
  }
  void RemoveAt(int index) { items.erase(items.begin() + Check(index)); }
  template <class Pred>
  int RemoveAll(Pred pred) {
    // remove_if moves the kept items forward in their old order; the tail from it to the end is
    // then counted and erased.
    auto it = std::remove_if(items.begin(), items.end(), pred);
    int removed = static_cast<int>(items.end() - it);
    items.erase(it, items.end());
    return removed;
  }
  void Clear() { items.clear(); }
  int IndexOf(const T& item) const {
    auto it = std::find(items.begin(), items.end(), item);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  template <class Less>
  void StableSort(Less less) {
    std::stable_sort(items.begin(), items.end(), less);
  }
  // The whole list in the opposite order.
  void Reverse() { std::reverse(items.begin(), items.end()); }

  auto begin() { return items.begin(); }
  auto end() { return items.end(); }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }
  const std::vector<T>& Items() const { return items; }

 private:
  // The sign is tested before the cast, as -1 would turn into a huge size_t.
  std::size_t Check(int index) const {
    if (index < 0 || index >= Count()) Throw(index);
    return static_cast<std::size_t>(index);
  }
  [[noreturn]] void Throw(int index) const {
    throw ArgumentOutOfRangeException("index " + std::to_string(index) + " outside a list of " +
                                      std::to_string(Count()));
  }
  std::vector<T> items;
};

class GameObject;
using StoneList = List<Ref<GameObject>>;
