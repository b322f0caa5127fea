/*
 * Checks how Random answers draws from a script instead of its generator, and what it records of
 * them. Script queues values, Int and Float take them in order if they fit the range asked, Draws
 * lists what was drawn since Record, and ScriptLeft counts what is still queued. All of this is
 * one global state, so the fixture resets it around each test with InitState, which also ends
 * scripting and recording.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"

namespace {

using Draw = Random::Draw;

class RandomScript : public ::testing::Test {
 protected:
  // A value or recording left behind by one test would otherwise answer or pollute the next one's
  // draws.
  void SetUp() override { Random::InitState(1); }
  void TearDown() override { Random::InitState(1); }
};

TEST_F(RandomScript, AnswersInTheOrderScriptedAndRecordsEachDraw) {
  Random::Record();
  Random::Script({2, 0.25f});
  Random::Script({9});
  EXPECT_EQ(Random::Int(0, 3), 2);
  EXPECT_EQ(Random::Float(0.1f, 0.5f), 0.25f);
  EXPECT_EQ(Random::ScriptLeft(), 1);
  EXPECT_EQ(Random::Int(1, 10), 9);
  EXPECT_EQ(Random::Draws(),
            (std::vector<Draw>{Draw::OfInt(0, 3, 2), Draw::OfFloat(0.1f, 0.5f, 0.25f), Draw::OfInt(1, 10, 9)}));
}

TEST_F(RandomScript, ScriptedValueMustLieInTheRangeAsked) {
  struct Case {
    const char* name;
    Random::Scripted value;
    bool isFloat;
    bool passes;
  };
  // Int leaves its upper end out while Float includes both ends. The two refused floats are the
  // nearest neighbours outside 0.1f and 0.2f, so a check with any tolerance fails here.
  const Case cases[] = {
      {"lowest int", 3, false, true},          {"below the ints", 2, false, false},
      {"highest int", 6, false, true},         {"the excluded end", 7, false, false},
      {"lowest float", 0.1f, true, true},      {"below the floats", 0.099999994f, true, false},
      {"highest float", 0.2f, true, true},     {"above the floats", 0.20000002f, true, false},
      {"a float for Int", 4.0f, false, false}, {"an int for Float", 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A refused value stays queued, so without this reset the next case would draw the stale one
    // first.
    Random::InitState(1);
    Random::Script({c.value});
    auto draw = [&] { return c.isFloat ? static_cast<double>(Random::Float(0.1f, 0.2f)) : Random::Int(3, 7); };
    if (c.passes) {
      EXPECT_NO_THROW(draw());
      EXPECT_EQ(Random::ScriptLeft(), 0);
    } else {
      EXPECT_THROW(draw(), InvalidOperationException);
      EXPECT_EQ(Random::ScriptLeft(), 1) << "a refused value stays queued";
    }
  }
}

TEST_F(RandomScript, RunningOutFailsAndSaysWhichDraw) {
  Random::Script({1});
  Random::Int(0, 2);
  try {
    Random::Int(0, 3);
    FAIL() << "a draw past the script was answered";
  } catch (const InvalidOperationException& e) {
    // Draws count from 1: the scripted one was draw 1, so this is draw 2.
    EXPECT_NE(e.Message().find("ran out at draw 2, Int [0, 3)"), std::string::npos) << e.Message();
  }
}

TEST_F(RandomScript, EmptyRangeDrawsNothing) {
  Random::Record();
  Random::Script({4});
  // A range whose ends are equal returns that end and neither uses up the 4 nor gets recorded.
  EXPECT_EQ(Random::Int(5, 5), 5);
  EXPECT_EQ(Random::Float(0.3f, 0.3f), 0.3f);
  EXPECT_EQ(Random::ScriptLeft(), 1);
  EXPECT_TRUE(Random::Draws().empty());
}

TEST_F(RandomScript, InitStateDropsScriptAndRecordAndSeedsAgain) {
  Random::InitState(7);
  const int first = Random::Int(0, 1000);
  Random::Record();
  Random::Script({5, 6});
  // Takes the 5, so InitState finds both a queued 6 and a recorded draw to drop.
  Random::Int(0, 10);
  Random::InitState(7);
  EXPECT_EQ(Random::ScriptLeft(), 0);
  EXPECT_TRUE(Random::Draws().empty());
  EXPECT_EQ(Random::Int(0, 1000), first) << "seeded again, not scripted";
  EXPECT_TRUE(Random::Draws().empty()) << "recording stopped";
}

TEST_F(RandomScript, RecordKeepsSeededDrawsToo) {
  Random::Record();
  const int v = Random::Int(3, 7);
  const float f = Random::Float(0.1f, 0.2f);
  EXPECT_EQ(Random::Draws(), (std::vector<Draw>{Draw::OfInt(3, 7, v), Draw::OfFloat(0.1f, 0.2f, f)}));
}

}  // namespace
