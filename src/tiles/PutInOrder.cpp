/*
 * Builds one flat list of groups from the store's colour lists, with a separator object closing
 * each group. Runs takes chains out of one colour and leaves single stones in player1Mixed; Sets
 * then pairs those across colours and puts what finds no partner in mixed1. The order matters,
 * because Sets reads what the four Runs calls left behind. The passes share the store's istaka, go
 * and name1 as scratch, so none of them may be interleaved.
 */
#include "tiles/PutInOrder.h"

#include "platform/core/GameObject.h"
#include "tiles/StoneManager.h"
#include "tiles/StoneNumber.h"

namespace {

// Skips a stone that is already listed, so a second add of the same object does no harm.
void AddOnce(StoneList& lst, const Ref<GameObject>& stone) {
  if (!lst.Contains(stone)) lst.Add(stone);
}

int IndexOfNumber(const StoneList& lst, int number) {
  for (int i = 0; i < lst.Count(); ++i)
    if (StoneNumber::Of(lst[i]) == number) return i;
  return -1;
}

}  // namespace

void PutInOrder::Awake() { RegisterSingleton(putInOrder); }

void PutInOrder::PutInOrderIt(StoneList& lst) {
  auto& sm = *StoneManager::stoneManager;

  // Read before the clear below, which would otherwise hide that there was an okey group to close.
  bool anyOk = !sm.okStones.Empty();
  for (const auto& stone : sm.okStones) AddOnce(lst, stone);
  sm.okStones.Clear();
  if (anyOk) AppendSeparator(lst);

  Runs(sm.redStones, lst);
  Runs(sm.yellowStones, lst);
  Runs(sm.blueStones, lst);
  Runs(sm.blackStones, lst);

  Sets(lst);

  // Stones without a partner come back in number order and form one last group.
  StoneNumber::SortByNumber(sm.mixed1);
  for (const auto& stone : sm.mixed1) AddOnce(sm.player1Mixed, stone);
  sm.mixed1.Clear();
  if (!sm.player1Mixed.Empty()) {
    for (const auto& stone : sm.player1Mixed) AddOnce(lst, stone);
    AppendSeparator(lst);
  }

  sm.player1Mixed.Clear();
  sm.mixed1.Clear();
  sm.istaka.Clear();
}

void PutInOrder::Runs(StoneList& colour, StoneList& lst) {
  auto& sm = *StoneManager::stoneManager;
  // A single stone cannot chain, so it goes straight to the candidates for sets.
  if (colour.Count() < 2) {
    if (!colour.Empty()) AddOnce(sm.player1Mixed, colour[0]);
    colour.Clear();
    return;
  }
  // Each pass removes at least the lowest stone left. With 4, 4, 5, 7 the first pass takes 4, 5,
  // 7; the second 4 stays for the next pass and ends up in player1Mixed.
  for (int pass = 0; pass < 14 && !colour.Empty(); ++pass) {
    sm.istaka.Clear();
    StoneNumber::SortByNumber(colour);
    sm.go = colour[0];
    colour.RemoveAt(0);
    sm.istaka.Add(sm.go);
    sm.name1 = StoneNumber::Of(sm.go);

    // A chain may skip one number: red 3, 5, 6 stays together as a near-run.
    for (;;) {
      int at = IndexOfNumber(colour, sm.name1 + 1);
      if (at < 0) at = IndexOfNumber(colour, sm.name1 + 2);
      if (at < 0) break;
      sm.go = colour[at];
      colour.RemoveAt(at);
      sm.istaka.Add(sm.go);
      sm.name1 = StoneNumber::Of(sm.go);
    }

    if (sm.istaka.Count() >= 2) {
      for (const auto& stone : sm.istaka) AddOnce(lst, stone);
      AppendSeparator(lst);
    } else {
      AddOnce(sm.player1Mixed, sm.istaka[0]);
    }
    sm.istaka.Clear();
  }
}

// Looks at the lowest number left on each pass and groups one stone per colour of it; two colours
// are enough. With Red 7, Red 7, Blue 7 the first pass takes one Red 7 and the Blue 7, and the
// next moves the other Red 7 to mixed1.
void PutInOrder::Sets(StoneList& lst) {
  auto& sm = *StoneManager::stoneManager;
  static const char* const kColours[4] = {"Red", "Yellow", "Blue", "Black"};
  for (int pass = 0; pass < 14 && !sm.player1Mixed.Empty(); ++pass) {
    sm.istaka.Clear();
    StoneNumber::SortByNumber(sm.player1Mixed);
    sm.name1 = StoneNumber::Of(sm.player1Mixed[0]);
    sm.tag1 = sm.player1Mixed[0]->tag;

    bool otherColour = false;
    for (const auto& stone : sm.player1Mixed)
      if (StoneNumber::Of(stone) == sm.name1 && stone->tag != sm.tag1) otherColour = true;

    if (!otherColour) {
      AddOnce(sm.mixed1, sm.player1Mixed[0]);
      sm.player1Mixed.RemoveAt(0);
      continue;
    }
    for (const char* colour : kColours) {
      for (int i = 0; i < sm.player1Mixed.Count(); ++i) {
        const auto& stone = sm.player1Mixed[i];
        if (stone->tag == colour && StoneNumber::Of(stone) == sm.name1) {
          sm.go = stone;
          sm.istaka.Add(stone);
          // The stone is stored before this removal because the reference points into the list;
          // the break then avoids using a stale index.
          sm.player1Mixed.RemoveAt(i);
          break;
        }
      }
    }
    for (const auto& stone : sm.istaka) AddOnce(lst, stone);
    AppendSeparator(lst);
    sm.istaka.Clear();
  }
}

// Hands out the next unused separator, so goEmpty needs one for each group closed since goEmptyCnt
// was last set to 0.
void PutInOrder::AppendSeparator(StoneList& lst) {
  auto& sm = *StoneManager::stoneManager;
  lst.Add(sm.goEmpty[sm.goEmptyCnt]);
  ++sm.goEmptyCnt;
}
