#pragma once

// Builds the eight runs of the meld pool, one from each colour-copy list.
class MakeSerialPer {
 public:
  void MakeIt();

 private:
  int cnt = 0;
  int cnt1 = 0;
  int rnd = 0;
  int forrnd = 0;
};
