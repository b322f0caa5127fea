#pragma once
#include <string>

// Tags both copies of the hand's okey "Ok" and gives the fake okeys its face.
class AddOkStone {
 public:
  void AddIt();

 private:
  int cnt = 0;
  int name1 = 0;
  int name2 = 0;
  int name3 = 0;
  std::string tag1;
};
