#pragma once
#include <string>
#include <vector>

// What a one-time read of a cloud node found: the node, its value as text when it is a
// leaf, and its children in key order.
class DataSnapshot {
 public:
  DataSnapshot() = default;
  static DataSnapshot Failed(std::string key);

  bool Exists() const { return exists; }
  // The read itself did not complete (offline); nothing is known about the node.
  bool ReadFailed() const { return readFailed; }
  const std::string& Key() const { return key; }
  // The leaf's value as text; empty for a branch or an absent node.
  const std::string& Value() const { return value; }
  const std::vector<DataSnapshot>& Children() const { return children; }
  // A child by key or by a relative path "a/b"; an absent one reads as not existing.
  bool HasChild(const std::string& path) const { return Child(path).Exists(); }
  DataSnapshot Child(const std::string& path) const;

  // Builds a node from the rows under it (relative paths, "" for the node itself).
  void AddRow(const std::string& relativePath, const std::string& text);
  void SetKey(std::string nodeKey) { key = std::move(nodeKey); }

 private:
  std::string key;
  std::string value;
  bool exists = false;
  bool readFailed = false;
  std::vector<DataSnapshot> children;
};
