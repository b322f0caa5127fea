#pragma once
#include <functional>
#include <string>

#include "platform/services/CompletionQueue.h"
#include "platform/services/cloud/CloudValue.h"
#include "platform/services/cloud/DataSnapshot.h"

class CloudDatabase;

// A node of the cloud tree by path ("errorLog", "checkVersion/version"). Borrows its
// database, which lives as long as the services.
class DatabaseReference {
 public:
  DatabaseReference(CloudDatabase* database, std::string path);

  const std::string& Path() const { return path; }
  // The last key of the path; empty for the root.
  std::string Key() const;
  DatabaseReference Child(const std::string& relativePath) const;
  // A new child under a fresh push key (unique, ordered by creation).
  DatabaseReference Push() const;
  // Sets the named children (a name may be a relative path); handed to the database's
  // worker and not awaited.
  void UpdateChildren(const CloudFields& fields) const;
  // Reads the node once; the completion runs on the main thread, and by default not at all
  // once the scene that asked has unloaded.
  void GetValueOnce(std::function<void(DataSnapshot)> done,
                    CompletionQueue::Lifetime lifetime = CompletionQueue::Lifetime::Scene) const;

 private:
  CloudDatabase* database;
  std::string path;
};
