/*
 * Counts and records each call at once, then leaves the caller's callback to the completion queue
 * that Services::OnFrame delivers.
 */
#include "platform/services/ReviewService.h"

void ReviewService::RequestReviewFlow(Requested done) {
  ++requests;
  calls.push_back("RequestReviewFlow");
  std::optional<std::string> error;
  ReviewInfo info;
  // The number is the running request count: after one refusal, the first granted request carries
  // 2.
  if (available)
    info.requestNumber = requests;
  else
    error = kNotAvailable;
  completions.Post(
      [done = std::move(done), error, info] {
        if (done) done(error, info);
      },
      completions.SceneTicket());
}

void ReviewService::LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) {
  ++launches;
  calls.push_back("LaunchReviewFlow(request=" + std::to_string(info.requestNumber) + ")");
  completions.Post(
      [done = std::move(done)] {
        if (done) done();
      },
      completions.SceneTicket());
}
