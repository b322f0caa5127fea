#pragma once
#include "platform/core/List.h"

// Takes one meld out of the meld pool.
class TakeRandomPer {
 public:
  // plyr 1 is the human, whose takes count toward its quota; any other value the favoured seat.
  void TakeIt(int plyr, StoneList& lst);

 private:
  int cnt = 0;
  int cnt1 = 0;
  int indexStart = 0;
};
