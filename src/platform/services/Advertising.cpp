#include "platform/services/Advertising.h"

void Advertising::Initialize(const std::function<void()>& done) {
  ++initializeCount;
  if (done) done();
}

std::string Advertising::Request(AdKind kind) {
  requests.push_back(kind);
  return kNotLoaded;
}
