/*
 * Prepares a whole hand: it gives the human some ready melds, collects melds for a favoured seat,
 * brings these to 14 stones, then shuffles the pool and fills the racks. The melds are taken
 * before the racks are dealt, so dealing only supplies what is still missing. Stones move between
 * the pool and the lists, and whatever a step rejects goes back to the pool's end. StartIt relies
 * on a store that has just been reset, since it adds to the lists it finds.
 */
#include "tiles/StoneManagerStart.h"

#include <string>

#include "menus/PrefKeys.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"
#include "platform/services/Preferences.h"
#include "play/StartTheGame.h"
#include "services/CatchAll.h"
#include "tiles/AddPerStone.h"
#include "tiles/DistributeStones.h"
#include "tiles/PerControl.h"
#include "tiles/RemovePerStone.h"
#include "tiles/StoneManager.h"

namespace {

constexpr int kHandSize = 14;
constexpr int kHumanPasses = 12;
constexpr int kFavouredTries = 20;
constexpr int kSizePasses = 10;
// Two melds this large leave no room for a third.
constexpr int kTwoMeldLimit = 12;

int FavouredTotal(const StoneManager& sm) {
  return sm.readyPer1.Count() + sm.readyPer2.Count() + sm.readyPer3.Count() + sm.readyPer4.Count();
}

void ToPoolEnd(StoneManager& sm, StoneList& lst) {
  sm.stones.AddRange(lst);
  lst.Clear();
}

// The seat after the dealer opens.
int OpenerAfter(int dealer) { return dealer % 4 + 1; }

}  // namespace

void StoneManagerStart::StartIt() {
  CatchAll([this] {
    StoneManager& sm = *StoneManager::stoneManager;
    // Checked before anything moves: a hand with no dealer cannot be dealt at all.
    const int dealer = StartTheGame::startTheGame->distributor;
    if (dealer < 1 || dealer > 4) throw ArgumentOutOfRangeException("no dealer seat " + std::to_string(dealer));
    StoneList* melds[4] = {&sm.readyPer1, &sm.readyPer2, &sm.readyPer3, &sm.readyPer4};

    makeSerialPer.MakeIt();
    makeBarrenPer.MakeIt();

    // Sets how many melds the human is given: one in mode 2, none in mode 3, two otherwise.
    switch (Preferences::GetInt(PrefKeys::kGameMode)) {
      case 2:
        cnt = 1;
        break;
      case 3:
        cnt = 0;
        break;
      default:
        cnt = 2;
        break;
    }
    // Ends when perCnt reaches the target or after 12 tries, so the human may get fewer. A target
    // of 0 stops before the first try.
    for (int pass = 0; pass < kHumanPasses; ++pass) {
      if (sm.perCnt >= cnt) break;
      takeRandomPer.TakeIt(1, sm.player1istaka);
    }

    // Gives 0, 1 or 2, so the favoured seat is 2, 3 or 4 and not the human's.
    rnd1 = Random::Int(0, 3);
    sm.winPlayer = rnd1 + 2;

    for (StoneList* meld : melds) {
      for (int attempt = 0; attempt < kFavouredTries; ++attempt) {
        takeRandomPer.TakeIt(2, *meld);
        // A try that yields two stones or fewer is handed back; after 20 such tries the meld stays
        // empty, which is why the loops below test for it.
        if (meld->Count() > 2) break;
        ToPoolEnd(sm, *meld);
      }
    }

    // The limit is tested before each meld is added. Sizes 6, 5, 5, 4 give 11, then 16, and the
    // fourth goes back to the pool; the 16 is trimmed next.
    cnt2 = sm.readyPer1.Count() + sm.readyPer2.Count();
    for (StoneList* meld : {&sm.readyPer3, &sm.readyPer4}) {
      if (cnt2 < kTwoMeldLimit)
        cnt2 += meld->Count();
      else
        ToPoolEnd(sm, *meld);
    }

    // Trimming stops at 14 and never goes below it, so a hand is trimmed or grown, never both.
    if (cnt2 > kHandSize) {
      for (int pass = 0; pass < kSizePasses; ++pass) {
        cnt2 = FavouredTotal(sm);
        if (cnt2 == kHandSize) break;
        // One stone per meld and round spreads the loss: from 16, the first two melds longer than
        // three give one each and the total is 14.
        for (StoneList* meld : melds) {
          cnt2 = FavouredTotal(sm);
          if (!meld->Empty() && cnt2 >= kHandSize + 1) RemovePerStone::removePerStone->RemoveIt(*meld);
        }
      }
    }

    if (cnt2 < kHandSize) {
      // Bounded because an add may find no fitting stone; the total is counted again before each
      // one.
      for (int pass = 0; pass < kSizePasses; ++pass) {
        cnt2 = FavouredTotal(sm);
        if (cnt2 > kHandSize - 1) break;
        for (int n = 0; n < 4; ++n) {
          StoneList& meld = *melds[n];
          cnt2 = FavouredTotal(sm);
          if (meld.Empty() || cnt2 > kHandSize - 1) continue;
          if (PerControl::perControl->CheckBarrenPer(meld))
            AddPerStone::addPerStone->AddBarren(meld, n + 1);
          else
            AddPerStone::addPerStone->AddIt(meld, n + 1);
        }
      }
    }

    addStons.AddIt();
    stoneMix.MixIt(sm.stones);
    addIndicatorStone.AddIt();
    addOkStone.AddIt();
    // ShareOutIt deals from the front, so this shuffle decides which stones the seats get.
    stoneMix.MixIt(sm.stones);

    // Dealer 2 makes seat 3 the opener, and dealer 4 gives 4 % 4 + 1 = 1.
    const int opener = OpenerAfter(dealer);
    StoneList* racks[4] = {&sm.player1istaka, &sm.player2istaka, &sm.player3istaka, &sm.player4istaka};
    for (int seat : {2, 3, 4, 1}) {
      // The favoured seat's hand is its melds; its rack list holds at most the opening stone.
      int n = seat == opener ? kHandSize + 1 : kHandSize;
      if (seat == sm.winPlayer) n = seat == opener ? 1 : 0;
      // Counts the stones already on the rack: a human opener who holds 6 draws 9 to reach 15. The
      // trim after it handles a rack that was too full from the start.
      shareOutModeHard.ShareOutIt(*racks[seat - 1], n);
      removeStone.RemoveIt(seat, n);
    }

    // If the melds are still short, pool stones fill the gap through readyPer1, one per pass and
    // so ten at most.
    if (FavouredTotal(sm) <= kHandSize - 1) {
      for (int pass = 0; pass < kSizePasses; ++pass) {
        cnt2 = FavouredTotal(sm);
        if (cnt2 > kHandSize - 1) break;
        if (sm.stones.Empty()) continue;
        sm.readyPer1.Add(sm.stones[0]);
        sm.stones.RemoveAt(0);
      }
    }

    DistributeStones::distributeStones->SetDistributeStones();
  });
}
