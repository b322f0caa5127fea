/*
 * Keeps the four seats' remaining points in the stored preferences, where a finish lowers them and
 * a total of 0 or below ends the game. RemainingNumberIndicator turns the one spared seat into
 * flags for RemainingNumber, which writes the new totals and then asks StartTheGame to redraw the
 * score board. That redraw calls back into winningPlayer here, which rebuilds the standings from
 * the same stored values.
 */
#include "play/PlayManager.h"

#include "menus/PrefKeys.h"
#include "platform/services/Preferences.h"
#include "play/StartTheGame.h"
#include "services/CatchAll.h"

void PlayManager::Awake() { RegisterSingleton(playManager); }

bool PlayManager::ColouredGame(const std::string& indicatorTag) {
  return Preferences::GetInt(PrefKeys::kColorfulOk) == 1 && (indicatorTag == "Red" || indicatorTag == "Black");
}

// One colour replaces the coloured doubling instead of adding to it: 8 whatever the indicator,
// otherwise 4 or 2. An okey finish doubles the outcome, so results run from 2 to 16.
int PlayManager::FinishPoints(bool okeyFinish, bool oneColour, const std::string& indicatorTag) {
  const int points = oneColour ? 8 : (ColouredGame(indicatorTag) ? 4 : 2);
  return okeyFinish ? points * 2 : points;
}

void PlayManager::RemainingNumberIndicator(int plyr, std::string tag1) {
  CatchAll([&] {
    const int number = ColouredGame(tag1) ? 2 : 1;
    nm = number;
    // Seats are hit unless spared, so a plyr outside 1 to 4 spares nobody.
    p1 = p2 = p3 = p4 = true;
    if (plyr == 1) p1 = false;
    if (plyr == 2) p2 = false;
    if (plyr == 3) p3 = false;
    if (plyr == 4) p4 = false;
    RemainingNumber(p1, p2, p3, p4, number);
  });
}

void PlayManager::RemainingNumber(bool plyr1, bool plyr2, bool plyr3, bool plyr4, int number) {
  CatchAll([&] {
    const bool hit[4] = {plyr1, plyr2, plyr3, plyr4};
    for (int seat = 0; seat < 4; ++seat) {
      if (!hit[seat]) continue;
      // No lower bound: the end of the game is told by 0 or below.
      cnt = Preferences::GetInt(PrefKeys::kPlayerRemainingNumber[seat]) - number;
      Preferences::SetInt(PrefKeys::kPlayerRemainingNumber[seat], cnt);
    }
    // Comes after the loop because the board reads the stored totals back.
    StartTheGame::startTheGame->WritePlayerPrefsPuan(true);
  });
}

bool PlayManager::isFinish() {
  bool finished = false;
  CatchAll([&] {
    for (const char* key : PrefKeys::kPlayerRemainingNumber) {
      if (Preferences::GetInt(key) <= 0) {
        finished = true;
        break;
      }
    }
  });
  return finished;
}

void PlayManager::winningPlayer() {
  CatchAll([this] {
    winning.Clear();
    for (int seat = 4; seat >= 1; --seat) {
      const int i = seat - 1;
      winning.Add(Winning(Preferences::GetString(PrefKeys::kSeatName[i]),
                          Preferences::GetInt(PrefKeys::kPlayerRemainingNumber[i]),
                          Preferences::GetInt(PrefKeys::kPlayerAvatar[i]), seat));
    }
    // Built from seat 4 down, so after the reverse equal points stand in seat order.
    List<Winning> sorted = winning;
    sorted.StableSort([](const Winning& a, const Winning& b) { return a.puan < b.puan; });
    // With 8, 12, 12, 10 for seats 1 to 4, the ascending sort gives seats 1, 4, 3, 2 and the
    // reverse gives 2, 3, 4, 1.
    sorted.Reverse();
    winning = sorted;
  });
}
