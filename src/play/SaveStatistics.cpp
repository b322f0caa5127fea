/*
 * Turns the standings into lifetime counts and scores: first place adds 5 to a seat's score,
 * second 2, third 1 and last nothing. SaveIt reads PlayManager's list as it stands, so
 * winningPlayer must have filled it with the final points beforehand. The Give methods read, raise
 * and write back the stored values, so a second call would count the same game again.
 */
#include "play/SaveStatistics.h"

#include "menus/PrefKeys.h"
#include "platform/services/Preferences.h"
#include "play/PlayManager.h"
#include "services/CatchAll.h"

void SaveStatistics::Awake() { RegisterSingleton(saveStatistics); }

// Places go to seats by the standings entry's seat, not by the stored name, which two seats
// may share.
void SaveStatistics::SaveIt() {
  CatchAll([this] {
    score = 0;
    totalScore = 0;
    puan2 = 0;
    puan3 = 0;
    puan4 = 0;
    auto& winning = PlayManager::playManager->winning;
    for (int seat = 1; seat <= 4; ++seat) {
      if (seat == winning[0].seat) GiveFirst(seat);
    }
    puan2 = winning[1].puan;
    puan3 = winning[2].puan;
    puan4 = winning[3].puan;
    // Three seats level behind the winner all take second place and no third is given: 12, 6, 6, 6
    // scores 5, 2, 2, 2. A tie of two is split by list order instead, so 12, 6, 6, 3 scores 5, 2,
    // 1, 0.
    if (puan2 == puan3 && puan3 == puan4) {
      for (int seat = 1; seat <= 4; ++seat) {
        if (seat != winning[0].seat) GiveSecond(seat);
      }
    } else {
      for (int seat = 1; seat <= 4; ++seat) {
        if (seat == winning[1].seat) {
          GiveSecond(seat);
        } else if (seat == winning[2].seat) {
          GiveThird(seat);
        }
      }
    }
  });
}

void SaveStatistics::GiveFirst(int seat) {
  const int i = seat - 1;
  score = Preferences::GetInt(PrefKeys::kPlayerFirst[i]) + 1;
  Preferences::SetInt(PrefKeys::kPlayerFirst[i], score);
  totalScore = Preferences::GetInt(PrefKeys::kPlayerTotolScore[i]) + 5;
  Preferences::SetInt(PrefKeys::kPlayerTotolScore[i], totalScore);
}

void SaveStatistics::GiveSecond(int seat) {
  const int i = seat - 1;
  score = Preferences::GetInt(PrefKeys::kPlayerSecond[i]) + 1;
  Preferences::SetInt(PrefKeys::kPlayerSecond[i], score);
  totalScore = Preferences::GetInt(PrefKeys::kPlayerTotolScore[i]) + 2;
  Preferences::SetInt(PrefKeys::kPlayerTotolScore[i], totalScore);
}

void SaveStatistics::GiveThird(int seat) {
  const int i = seat - 1;
  score = Preferences::GetInt(PrefKeys::kPlayerThird[i]) + 1;
  Preferences::SetInt(PrefKeys::kPlayerThird[i], score);
  totalScore = Preferences::GetInt(PrefKeys::kPlayerTotolScore[i]) + 1;
  Preferences::SetInt(PrefKeys::kPlayerTotolScore[i], totalScore);
}
