#pragma once
#include <functional>
#include <string>
#include <vector>

enum class AdKind { Banner, Interstitial, Rewarded };

// The mobile advertising service. Here it starts and never fills: no advertisement is
// ever loaded or shown.
class Advertising {
 public:
  // Completions are delivered on the main thread; this records that it was asked.
  void SetEventsOnMainThread(bool value);
  bool EventsOnMainThread() const { return eventsOnMainThread; }
  // Starts the service; the completion runs at once.
  void Initialize(const std::function<void()>& done);
  int InitializeCount() const { return initializeCount; }
  // A request for an advertisement; the answer is always "not loaded".
  std::string Request(AdKind kind);
  const std::vector<AdKind>& Requests() const { return requests; }
  // Every call in order: "SetEventsOnMainThread(true)", "Initialize", "Request(Rewarded)".
  const std::vector<std::string>& Calls() const { return calls; }

  static constexpr const char* kNotLoaded = "not loaded";

 private:
  bool eventsOnMainThread = false;
  int initializeCount = 0;
  std::vector<AdKind> requests;
  std::vector<std::string> calls;
};
