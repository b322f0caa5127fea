/*
 * Turns operations on a node into calls on the CloudDatabase it points to. A reference keeps only
 * that pointer and a path, and passes the path along with each read or write.
 */
#include "platform/services/cloud/DatabaseReference.h"

#include "platform/services/cloud/CloudDatabase.h"

DatabaseReference::DatabaseReference(CloudDatabase* database_, std::string path_)
    : database(database_), path(std::move(path_)) {}

std::string DatabaseReference::Key() const {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The root has an empty path, so its child takes the relative path as it is, without a leading
// slash.
DatabaseReference DatabaseReference::Child(const std::string& relativePath) const {
  return database->Reference(path.empty() ? relativePath : path + "/" + relativePath);
}

DatabaseReference DatabaseReference::Push() const { return Child(database->NewPushKey()); }

void DatabaseReference::UpdateChildren(const CloudFields& fields) const { database->UpdateChildren(path, fields); }

void DatabaseReference::GetValueOnce(std::function<void(DataSnapshot)> done, CompletionQueue::Lifetime lifetime) const {
  database->GetValueOnce(path, std::move(done), lifetime);
}
