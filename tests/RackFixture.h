#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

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

  static std::string Label(const Ref<GameObject>& stone) {
    if (stone->tag == "Ok") return "OK";
    return std::string(1, stone->tag == "Black" ? 'K' : stone->tag[0]) + stone->name;
  }

  static bool At(const Ref<GameObject>& stone, const Ref<GameObject>& slot) {
    return std::fabs(stone->transform.position.x - slot->transform.position.x) < 1e-4f &&
           std::fabs(stone->transform.position.y - slot->transform.position.y) < 1e-4f;
  }

  // The row slot by slot, "." for a free slot, "+" between stones that share one.
  static std::string Row(bool top) {
    const StoneList& slots = top ? wp().wpTopList : wp().wpBottomList;
    const StoneList& stones = top ? sm().player1istakaTop : sm().player1istakaBottom;
    std::string out;
    for (const auto& slot : slots) {
      std::string cell;
      for (const auto& stone : stones)
        if (At(stone, slot)) {
          if (!cell.empty()) cell += '+';
          cell += Label(stone);
        }
      if (!out.empty()) out += ' ';
      out += cell.empty() ? std::string(".") : cell;
    }
    return out;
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
