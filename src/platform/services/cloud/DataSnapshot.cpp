/*
 * Builds a tree of nodes from flat rows and looks nodes up in it by relative path. AddRow and
 * Child both split off the first path segment and recurse with the rest, so they agree on how a
 * path maps to nested children.
 */
#include "platform/services/cloud/DataSnapshot.h"

#include <algorithm>

DataSnapshot DataSnapshot::Failed(std::string key) {
  DataSnapshot snapshot;
  snapshot.key = std::move(key);
  snapshot.readFailed = true;
  return snapshot;
}

DataSnapshot DataSnapshot::Child(const std::string& path) const {
  auto slash = path.find('/');
  std::string first = path.substr(0, slash);
  for (const auto& child : children)
    if (child.key == first) return slash == std::string::npos ? child : child.Child(path.substr(slash + 1));
  DataSnapshot absent;
  absent.key = path.substr(path.rfind('/') + 1);  // npos + 1 is 0
  return absent;
}

// Row "a/b" with text "5" makes child a, then b under it holding "5"; each node on the way is
// marked as existing.
void DataSnapshot::AddRow(const std::string& relativePath, const std::string& text) {
  exists = true;
  if (relativePath.empty()) {
    value = text;
    return;
  }
  auto slash = relativePath.find('/');
  std::string first = relativePath.substr(0, slash);
  std::string rest = slash == std::string::npos ? "" : relativePath.substr(slash + 1);
  // Keep children sorted by key as they arrive.
  auto at = std::lower_bound(children.begin(), children.end(), first,
                             [](const DataSnapshot& c, const std::string& k) { return c.key < k; });
  if (at == children.end() || at->key != first) {
    DataSnapshot child;
    child.key = first;
    at = children.insert(at, std::move(child));
  }
  at->AddRow(rest, text);
}
