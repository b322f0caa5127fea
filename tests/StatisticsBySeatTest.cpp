/*
 * Feeds final points through PlayManager::winningPlayer and then
 * SaveStatistics::saveStatistics->SaveIt, and reads back the place counts and total score stored
 * for the four seats. Preferences carry both the input and the result, so each scenario starts by
 * wiping them. The expected totals give 5 for a first place, 2 for a second, 1 for a third and
 * nothing for last.
 */
#include <array>
#include <string>

#include "ComputerSeatFixture.h"
#include "play/PlayManager.h"
#include "play/SaveStatistics.h"

namespace {

using StatisticsBySeatTest = ComputerSeatFixture;

struct FinalCase {
  const char* name;
  std::array<int, 4> points;
  std::array<const char*, 4> names;
  std::array<int, 4> first, second, third, total;
};

// More points rank higher, and two level seats are split by seat order: with 4, -1, 9, 4, seat 3
// is first, seat 1 second and seat 4 third. Three seats level behind the leader all count as
// second, so no third is given.
const FinalCase kCases[] = {
    {"three level behind the leader",
     {12, 0, 0, 0},
     {"A", "B", "C", "D"},
     {1, 0, 0, 0},
     {0, 1, 1, 1},
     {0, 0, 0, 0},
     {5, 2, 2, 2}},
    {"equal points follow seat order",
     {4, -1, 9, 4},
     {"A", "B", "C", "D"},
     {0, 0, 1, 0},
     {1, 0, 0, 0},
     {0, 0, 0, 1},
     {2, 0, 5, 1}},
    {"two level in the lead",
     {3, 7, 0, 7},
     {"A", "B", "C", "D"},
     {0, 1, 0, 0},
     {0, 0, 0, 1},
     {1, 0, 0, 0},
     {1, 5, 0, 2}},
    {"a shared name does not share the place",
     {10, 5, 10, 2},
     {"Ali", "Can", "Ali", "Ece"},
     {1, 0, 0, 0},
     {0, 0, 1, 0},
     {0, 1, 0, 0},
     {5, 1, 2, 0}},
};

TEST_F(StatisticsBySeatTest, PlacesGoToSeatsByStandings) {
  for (const FinalCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // Counts accumulate across saves, so without this wipe the places of the previous case would
    // add to this one.
    Preferences::DeleteAll();
    for (int i = 0; i < 4; ++i) {
      Preferences::SetInt(PrefKeys::kPlayerRemainingNumber[i], c.points[i]);
      Preferences::SetString(PrefKeys::kSeatName[i], c.names[i]);
    }
    PlayManager::playManager->winningPlayer();
    SaveStatistics::saveStatistics->SaveIt();
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(Preferences::GetInt(PrefKeys::kPlayerFirst[i]), c.first[i]) << "firsts of seat " << i + 1;
      EXPECT_EQ(Preferences::GetInt(PrefKeys::kPlayerSecond[i]), c.second[i]) << "seconds of seat " << i + 1;
      EXPECT_EQ(Preferences::GetInt(PrefKeys::kPlayerThird[i]), c.third[i]) << "thirds of seat " << i + 1;
      EXPECT_EQ(Preferences::GetInt(PrefKeys::kPlayerTotolScore[i]), c.total[i]) << "total of seat " << i + 1;
    }
  }
}

// Statistics only grow: a second game adds to the first.
TEST_F(StatisticsBySeatTest, PlacesAddUp) {
  Preferences::DeleteAll();
  for (int i = 0; i < 4; ++i) Preferences::SetInt(PrefKeys::kPlayerRemainingNumber[i], 10 - i);
  for (int game = 0; game < 2; ++game) {
    PlayManager::playManager->winningPlayer();
    SaveStatistics::saveStatistics->SaveIt();
  }
  // Points 10, 9, 8, 7 give the same order twice: seat 1 collects 2 × 5 = 10, seat 4 stays at 0.
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kPlayerFirst[0]), 2);
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kPlayerTotolScore[0]), 10);
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kPlayerThird[2]), 2);
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kPlayerTotolScore[3]), 0);
}

}  // namespace
