#pragma once
#include <functional>
#include <optional>
#include <string>

// What a successful review request hands to the launch.
struct ReviewInfo {
  int requestNumber = 0;
};

// The store's in-app review flow. There is no store here: a request completes at once with
// the error "not available" unless a test makes the flow available.
class ReviewService {
 public:
  using Requested = std::function<void(std::optional<std::string> error, ReviewInfo info)>;

  void RequestReviewFlow(const Requested& done);
  void LaunchReviewFlow(const ReviewInfo& info, const std::function<void()>& done);

  void SetAvailable(bool value) { available = value; }
  int Requests() const { return requests; }
  int Launches() const { return launches; }

  static constexpr const char* kNotAvailable = "not available";

 private:
  bool available = false;
  int requests = 0;
  int launches = 0;
};
