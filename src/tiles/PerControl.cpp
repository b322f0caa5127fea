#include "tiles/PerControl.h"

#include <algorithm>
#include <vector>

#include "services/CatchAll.h"
#include "tiles/StoneNumber.h"

namespace {

bool IsOkey(const Ref<GameObject>& stone) { return stone->tag == "Ok"; }

// The first non-okey among the first three stones gives a group its colour and number; a
// group led by three okeys takes them from its first non-okey anywhere.
int LeadIndex(const StoneList& lst) {
  for (int i = 0; i < lst.Count(); ++i)
    if (!IsOkey(lst[i])) return i;
  return -1;
}

// Every name must read as a number, okeys' included, before anything is decided.
void ReadAllNumbers(const StoneList& lst) {
  for (const auto& stone : lst) StoneNumber::Of(stone);
}

}  // namespace

void PerControl::Awake() { RegisterSingleton(perControl); }

bool PerControl::ControlIt(const StoneList& lst) {
  bool valid = false;
  CatchAll([this, &lst, &valid] {
    istaka1.Clear();
    istaka2.Clear();
    newLst.Clear();
    go = nullptr;
    perOk = false;
    cnt = cnt2 = cnt1 = okcnt = biggest = 0;
    tag1.clear();
    name1 = 0;
    missingStone = 0;
    if (lst.Count() < 3) return;
    ReadAllNumbers(lst);
    for (const auto& stone : lst)
      if (IsOkey(stone)) ++okcnt;
    int lead = LeadIndex(lst);
    // Okeys stand for anything: a group of nothing else is whatever it needs to be.
    if (lead < 0) {
      valid = true;
      return;
    }
    tag1 = lst[lead]->tag;
    cnt = okcnt;
    for (const auto& stone : lst)
      if (!IsOkey(stone) && stone->tag == tag1) ++cnt;

    if (cnt == lst.Count()) {
      if (lst.Count() == 3 && okcnt == 2) {
        valid = true;
        return;
      }
      // 12-13-1 is a run and 13-1-2 is not: the 1 climbs over 13 only beside an 11, 12 or 13.
      Ref<GameObject> one;
      bool high = false;
      for (const auto& stone : lst) {
        if (IsOkey(stone)) continue;
        int n = StoneNumber::Of(stone);
        if (n == 1 && !one) one = stone;
        if (n >= 11 && n <= 13) high = true;
      }
      if (one && high) StoneNumber::Name(one, 14);
      std::vector<int> numbers;
      numbers.reserve(static_cast<std::size_t>(lst.Count()));
      for (const auto& stone : lst) {
        if (IsOkey(stone)) continue;
        go = stone;
        numbers.push_back(StoneNumber::Of(stone));
      }
      std::sort(numbers.begin(), numbers.end());
      numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
      int low = numbers.front();
      int top = numbers.back();
      // Whole numbers strictly between low and top that no stone carries.
      long long gaps = static_cast<long long>(top) - low - 1 - (static_cast<long long>(numbers.size()) - 2);
      perOk = low == top || gaps <= okcnt;
      if (one && high) StoneNumber::Name(one, 1);
      if (perOk) {
        valid = true;
        return;
      }
    }
    valid = CheckBarrenPer(lst);
  });
  return valid;
}

bool PerControl::CheckBarrenPer(const StoneList& lst) {
  bool valid = false;
  CatchAll([this, &lst, &valid] {
    if (lst.Count() != 3 && lst.Count() != 4) return;
    ReadAllNumbers(lst);
    int lead = LeadIndex(lst);
    if (lead < 0) {
      valid = true;
      return;
    }
    name1 = StoneNumber::Of(lst[lead]);
    // Each non-okey of the set's number whose colour no other non-okey carries.
    cnt2 = 0;
    int plain = 0;
    for (const auto& stone : lst) {
      if (IsOkey(stone)) continue;
      ++plain;
      go = stone;
      if (StoneNumber::Of(stone) != name1) return;
      cnt1 = 0;
      for (const auto& other : lst)
        if (!IsOkey(other) && other->tag == stone->tag) ++cnt1;
      if (cnt1 == 1) ++cnt2;
    }
    valid = cnt2 == plain;
  });
  return valid;
}
