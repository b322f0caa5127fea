/*
 * Keeps a stone's number as decimal text in its object name, so renaming a stone changes its
 * number.
 */
#include "tiles/StoneNumber.h"

#include <charconv>
#include <string>

#include "platform/core/Exceptions.h"

int StoneNumber::Of(Ref<GameObject> stone) { return Parse(stone->name); }

int StoneNumber::Parse(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  // from_chars takes a minus but not a plus.
  if (first != last && *first == '+' && last - first > 1 && first[1] != '-') ++first;
  int value = 0;
  auto [end, error] = std::from_chars(first, last, value);
  // The whole text must be used: "+7" gives 7, while "7a", "+-7" and an empty name throw.
  if (first == last || error != std::errc() || end != last)
    throw FormatException("\"" + text + "\" is not a whole number");
  return value;
}

void StoneNumber::Name(Ref<GameObject> stone, int number) { stone->name = std::to_string(number); }

void StoneNumber::SortByNumber(StoneList& lst) {
  // Stones with equal numbers keep their order.
  lst.StableSort([](const Ref<GameObject>& a, const Ref<GameObject>& b) { return Of(a) < Of(b); });
}
