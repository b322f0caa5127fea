/*
 * Tests the human's two rows for a hand of pairs. Okeys are set aside and the other stones sorted
 * by number; each round then takes the first stone and looks for its equal. Pairs collect in
 * twinLst1 and single stones in twinLst2, and the okeys must cover the singles.
 */
#include "tiles/PerControlTwin.h"

#include "services/CatchAll.h"
#include "tiles/StoneManager.h"
#include "tiles/StoneNumber.h"

namespace {
constexpr int kMaxRounds = 50;
}  // namespace

void PerControlTwin::Awake() { RegisterSingleton(perControlTwin); }

bool PerControlTwin::PerControl(int plyr) {
  bool valid = false;
  CatchAll([this, plyr, &valid] {
    twinLst.Clear();
    twinLst1.Clear();
    twinLst2.Clear();
    okLst.Clear();
    go = nullptr;
    cnt = 0;
    name1 = 0;
    tag1.clear();
    okcnt = 0;
    if (plyr != 1) return;
    StoneManager& sm = *StoneManager::stoneManager;
    for (const StoneList* row : {&sm.player1istakaTop, &sm.player1istakaBottom}) {
      for (const auto& stone : *row) {
        StoneNumber::Of(stone);
        if (stone->tag == "Ok") {
          okLst.Add(stone);
          ++okcnt;
        } else {
          twinLst.Add(stone);
        }
      }
    }
    StoneNumber::SortByNumber(twinLst);
    // Each round removes one or two stones, so the list shrinks every time.
    for (int round = 0; round < kMaxRounds && !twinLst.Empty(); ++round) {
      go = twinLst[0];
      name1 = StoneNumber::Of(go);
      tag1 = go->tag;
      cnt = 0;
      Ref<GameObject> twin;
      for (const auto& stone : twinLst) {
        if (StoneNumber::Of(stone) == name1 && stone->tag == tag1) {
          ++cnt;
          if (stone != go && !twin) twin = stone;
        }
      }
      // The count includes go itself, so 2 means exactly one equal stone. With three equal stones
      // the first becomes a single and the other two pair up in the next round.
      if (cnt == 2) {
        twinLst1.Add(go);
        twinLst1.Add(twin);
        twinLst.Remove(go);
        twinLst.Remove(twin);
      } else {
        twinLst2.Add(go);
        twinLst.RemoveAt(0);
      }
    }
    // Every single stone needs one okey as its partner: one single with one okey passes, two
    // singles with one okey fail.
    valid = twinLst2.Count() <= okcnt;
  });
  return valid;
}
