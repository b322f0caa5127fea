/*
 * Checks that a service request made in one scene is not answered once that scene is unloaded,
 * unless it asked to live for the whole run. Both tests make their requests in scene 0, load scene
 * 1, step some frames and then look at what the callbacks left in local variables.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/services/ConsentForm.h"
#include "platform/services/ReviewService.h"
#include "platform/services/Services.h"
#include "platform/services/cloud/CloudDatabase.h"
#include "platform/storage/SqliteDatabase.h"

namespace {

using namespace std::chrono_literals;

// Scenes 0 and 1 as empty stages: the requests are made while scene 0 is active.
class SceneBoundCompletions : public ::testing::Test {
 protected:
  static HeadlessOptions Options() {
    HeadlessOptions options;
    options.builder = [](int, Scene&) {};
    return options;
  }
  Services& services() { return app.engine().GetServices(); }
  HeadlessApp app{Options()};
};

TEST_F(SceneBoundCompletions, CompletionsRequestedBeforeAnUnloadNeverRun) {
  app.LoadScene(0);
  services().GetCloud().Reference("checkAds").UpdateChildren({{"bannerAd", std::int64_t{1}}});
  // Set before the two cloud reads and lifted only in scene 1, so both are still outstanding
  // across the unload.
  services().GetCloud().HoldReads(true);
  int ran = 0;
  services().GetCloud().Reference("checkVersion").GetValueOnce([&](DataSnapshot) { ++ran; });
  services().GetConsentForm().RequestConsentInfoUpdate(false, [&](std::optional<std::string>) { ++ran; });
  services().GetReviewService().RequestReviewFlow([&](std::optional<std::string>, ReviewInfo) { ++ran; });
  std::optional<std::string> kept;
  // The other callbacks take the default lifetime. This one asks for Run under the same hold, so
  // lifetime alone decides which read survives.
  services()
      .GetCloud()
      .Reference("checkAds")
      .GetValueOnce([&](DataSnapshot s) { kept = s.Child("bannerAd").Value(); }, CompletionQueue::Lifetime::Run);
  ASSERT_TRUE(services().GetCloud().Drain(5s));

  app.LoadScene(1);
  services().GetCloud().HoldReads(false);
  app.StepFrames(3);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(kept, "1") << "a read meant to outlive its scene is still delivered";
  EXPECT_TRUE(app.Errors().empty());

  // Requests of the new scene are delivered as usual.
  services().GetConsentForm().RequestConsentInfoUpdate(false, [&](std::optional<std::string>) { ++ran; });
  app.Step();
  EXPECT_EQ(ran, 1);
}

// The read is still on the worker when the scene goes: it finishes afterwards and must be
// dropped all the same.
TEST_F(SceneBoundCompletions, AReadStillRunningAtTheUnloadIsDropped) {
  app.LoadScene(0);
  // A second connection takes the write lock, so the update and the read behind it cannot finish
  // before the COMMIT, which comes after the scene change.
  SqliteDatabase blocker(app.DataDir() / "cloud.sqlite");
  blocker.Exec("BEGIN IMMEDIATE");
  services().GetCloud().Reference("a").UpdateChildren({{"b", "c"}});  // waits for the lock
  bool ran = false;
  services().GetCloud().Reference("a").GetValueOnce([&](DataSnapshot) { ran = true; });
  app.LoadScene(1);
  blocker.Exec("COMMIT");
  // Drain has to follow the COMMIT, as the worker waits for the lock until then.
  ASSERT_TRUE(services().GetCloud().Drain(5s));
  app.StepFrames(2);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(app.Errors().empty());
}

}  // namespace
