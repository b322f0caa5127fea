#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "RackView.h"
#include "StoreLists.h"
#include "platform/core/GameObject.h"
#include "platform/headless/HeadlessApp.h"
#include "tiles/StoneManager.h"
#include "tiles/WayPoints.h"

// The game table with the human's rack in reach; the seed stays each suite's own.
class RackFixture : public ::testing::Test {
 protected:
  explicit RackFixture(std::uint32_t seed) : app(TableOptions(seed)) { app.LoadScene(2); }

  void TearDown() override {
    for (const auto& e : app.Errors()) ADD_FAILURE() << "caught failure: " << e;
  }

  static WayPoints& wp() { return *WayPoints::wayPoints; }

  // One stone of the full set; copy 1 or 2 of that colour.
  static Ref<GameObject> Stone(const std::string& colour, int number, int copy = 1) {
    auto [first, second] = Masters(colour);
    return (*(copy == 1 ? first : second))[number - 1];
  }

  // "Full" exactly where a stone of the row lies.
  static void ExpectTagsMatchStones() {
    for (bool top : {true, false}) {
      const StoneList& slots = top ? wp().wpTopList : wp().wpBottomList;
      const StoneList& stones = top ? sm().player1istakaTop : sm().player1istakaBottom;
      for (const auto& slot : slots) {
        bool taken = false;
        for (const auto& stone : stones) taken = taken || At(stone, slot);
        EXPECT_EQ(slot->tag, taken ? "Full" : "Empty")
            << (top ? "top" : "bottom") << " slot at x " << slot->transform.position.x;
      }
    }
  }

  HeadlessApp app;
};
