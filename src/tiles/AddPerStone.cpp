#include "tiles/AddPerStone.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "services/CatchAll.h"
#include "tiles/StoneManager.h"
#include "tiles/StoneNumber.h"

namespace {

const char* const kColours[4] = {"Red", "Yellow", "Blue", "Black"};

StoneList* MeldList(StoneManager& sm, int p) {
  switch (p) {
    case 1:
      return &sm.readyPer1;
    case 2:
      return &sm.readyPer2;
    case 3:
      return &sm.readyPer3;
    case 4:
      return &sm.readyPer4;
    default:
      return nullptr;
  }
}

// The two colour-copy lists of a colour tag; none for a tag that is no colour.
std::pair<StoneList*, StoneList*> CopyLists(StoneManager& sm, const std::string& tag) {
  if (tag == "Red") return {&sm.red1, &sm.red2};
  if (tag == "Yellow") return {&sm.yellow1, &sm.yellow2};
  if (tag == "Blue") return {&sm.blue1, &sm.blue2};
  if (tag == "Black") return {&sm.black1, &sm.black2};
  return {nullptr, nullptr};
}

// Counts the stones of `lst` numbered `number` (and of colour `tag` unless it is empty) into
// cnt1, and takes the first of them out of the list. The meld pool's separators are passed over.
Ref<GameObject> TakeMatch(StoneList* lst, int number, const std::string& tag, int& cnt1) {
  cnt1 = 0;
  if (lst == nullptr) return nullptr;
  int first = -1;
  for (int i = 0; i < lst->Count(); ++i) {
    const Ref<GameObject>& stone = (*lst)[i];
    if (stone->tag == "Empty") continue;
    if (StoneNumber::Of(stone) == number && (tag.empty() || stone->tag == tag)) {
      if (first < 0) first = i;
      ++cnt1;
    }
  }
  if (first < 0) return nullptr;
  Ref<GameObject> found = (*lst)[first];
  lst->RemoveAt(first);
  return found;
}

}  // namespace

void AddPerStone::Awake() { RegisterSingleton(addPerStone); }

void AddPerStone::AddIt(StoneList& lst, int p) {
  CatchAll([this, &lst, p] {
    StoneManager& sm = *StoneManager::stoneManager;
    sm.go4 = nullptr;
    StoneList* meld = MeldList(sm, p);
    if (meld == nullptr) return;
    StoneList sorted = lst;
    StoneNumber::SortByNumber(sorted);
    sm.go2 = sorted[0];
    sm.go3 = sorted[sorted.Count() - 1];
    tag1 = sm.go2->tag;
    name1 = StoneNumber::Of(sm.go2);
    // Below the run only from the copy lists; above it also from the meld pool and the pool.
    auto [below1, below2] = CopyLists(sm, tag1);
    sm.go4 = TakeMatch(below1, name1 - 1, "", cnt1);
    if (!sm.go4) sm.go4 = TakeMatch(below2, name1 - 1, "", cnt1);
    if (!sm.go4) {
      tag1 = sm.go3->tag;
      name1 = StoneNumber::Of(sm.go3);
      auto [above1, above2] = CopyLists(sm, tag1);
      sm.go4 = TakeMatch(above1, name1 + 1, "", cnt1);
      if (!sm.go4) sm.go4 = TakeMatch(above2, name1 + 1, "", cnt1);
      if (!sm.go4) sm.go4 = TakeMatch(&sm.readyPer, name1 + 1, tag1, cnt1);
      if (!sm.go4) sm.go4 = TakeMatch(&sm.stones, name1 + 1, tag1, cnt1);
    }
    if (!sm.go4) return;
    meld->Add(sm.go4);
    StoneNumber::SortByNumber(*meld);
  });
}

void AddPerStone::AddBarren(StoneList& lst, int p) {
  CatchAll([this, &lst, p] {
    StoneManager& sm = *StoneManager::stoneManager;
    sm.go4 = nullptr;
    StoneList* meld = MeldList(sm, p);
    if (meld == nullptr) return;
    sm.go2 = lst[0];
    name1 = StoneNumber::Of(sm.go2);
    for (const char* colour : kColours) {
      tag1 = colour;
      cnt1 = 0;
      for (const auto& stone : lst)
        if (stone->tag == tag1 && StoneNumber::Of(stone) == name1) ++cnt1;
      if (cnt1 > 0) continue;
      auto [first, second] = CopyLists(sm, tag1);
      sm.go4 = TakeMatch(first, name1, "", cnt1);
      if (!sm.go4) sm.go4 = TakeMatch(second, name1, "", cnt1);
      if (!sm.go4) sm.go4 = TakeMatch(&sm.readyPer, name1, tag1, cnt1);
      if (!sm.go4) sm.go4 = TakeMatch(&sm.stones, name1, tag1, cnt1);
      // A valid set lacks at most one colour, so one stone per call.
      if (sm.go4) break;
    }
    if (!sm.go4) return;
    meld->Add(sm.go4);
    StoneNumber::SortByNumber(*meld);
  });
}
