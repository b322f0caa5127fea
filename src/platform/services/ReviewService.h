#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/CompletionQueue.h"

// What a successful review request hands to the launch.
struct ReviewInfo {
  int requestNumber = 0;
};

// The store's in-app review flow. There is no store here: a request fails with the error
// "not available" unless a test makes the flow available. Completions arrive on the main
// thread on a later frame and are dropped when their scene unloads.
class ReviewService {
 public:
  using Requested = std::function<void(std::optional<std::string> error, ReviewInfo info)>;

  void RequestReviewFlow(Requested done);
  void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done);

  void SetAvailable(bool value) { available = value; }
  int Requests() const { return requests; }
  int Launches() const { return launches; }
  // Every call in order: "RequestReviewFlow", "LaunchReviewFlow(request=1)".
  const std::vector<std::string>& Calls() const { return calls; }
  CompletionQueue& Completions() { return completions; }

  static constexpr const char* kNotAvailable = "not available";

 private:
  bool available = false;
  int requests = 0;
  int launches = 0;
  std::vector<std::string> calls;
  CompletionQueue completions;
};
