/*
 * Records each call as text and lists or counts it, with no advertising work behind it: Request
 * answers with a constant.
 */
#include "platform/services/Advertising.h"

namespace {
const char* KindName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner:
      return "Banner";
    case AdKind::Interstitial:
      return "Interstitial";
    case AdKind::Rewarded:
      return "Rewarded";
  }
  return "?";
}
}  // namespace

void Advertising::SetEventsOnMainThread(bool value) {
  eventsOnMainThread = value;
  calls.push_back(std::string("SetEventsOnMainThread(") + (value ? "true" : "false") + ")");
}

void Advertising::Initialize(const std::function<void()>& done) {
  ++initializeCount;
  calls.push_back("Initialize");
  // Runs before Initialize returns, so calls made inside it are logged after "Initialize"; an
  // empty function is skipped.
  if (done) done();
}

std::string Advertising::Request(AdKind kind) {
  requests.push_back(kind);
  calls.push_back(std::string("Request(") + KindName(kind) + ")");
  return kNotLoaded;
}
