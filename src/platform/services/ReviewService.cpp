#include "platform/services/ReviewService.h"

void ReviewService::RequestReviewFlow(const Requested& done) {
  ++requests;
  if (!done) return;
  if (available)
    done(std::nullopt, ReviewInfo{requests});
  else
    done(std::string(kNotAvailable), ReviewInfo{});
}

void ReviewService::LaunchReviewFlow(const ReviewInfo& /*info*/, const std::function<void()>& done) {
  ++launches;
  if (done) done();
}
