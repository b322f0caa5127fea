#pragma once
#include <string>
#include <utility>

// One entry of the standings. The seat ties the entry to its seat, since two seats may share
// a name.
class Winning {
 public:
  int puan = 0;
  std::string name;
  int avartarName = 0;
  int seat = 0;

  Winning(std::string name_, int puan_, int avartarName_, int seat_)
      : puan(puan_), name(std::move(name_)), avartarName(avartarName_), seat(seat_) {}
};
