#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/core/GameObject.h"
#include "platform/headless/HeadlessApp.h"
#include "scenes/GameScenes.h"
#include "tiles/ColorControl.h"
#include "tiles/PerControl.h"
#include "tiles/PerControlTwin.h"
#include "tiles/StoneManager.h"
#include "tiles/StoneNumber.h"

namespace {

StoneManager& sm() { return *StoneManager::stoneManager; }

// Builds groups from the table's own stones, written as "R5 R6 OK" (R, Y, U for blue, K for
// black; OK an okey). A repeated face takes the second copy; okeys are spare black stones
// retagged "Ok", as the okey tagging leaves them.
class Groups {
 public:
  StoneList Make(const std::string& faces) {
    StoneList group;
    std::istringstream in(faces);
    std::string token;
    while (in >> token) group.Add(token == "OK" ? NextOkey() : Face(token));
    return group;
  }

  // Every stone handed out goes back to its face, so cases do not leak into one another.
  void Restore() {
    for (auto& [stone, tag] : retagged) stone->tag = tag;
    retagged.clear();
    used.clear();
    okeys = 0;
  }

 private:
  Ref<GameObject> Face(const std::string& token) {
    const char c = token[0];
    const int n = std::stoi(token.substr(1));
    StoneList* copies[2];
    switch (c) {
      case 'R':
        copies[0] = &sm().defaultRed1, copies[1] = &sm().defaultRed2;
        break;
      case 'Y':
        copies[0] = &sm().defaultYellow1, copies[1] = &sm().defaultYellow2;
        break;
      case 'U':
        copies[0] = &sm().defaultBlue1, copies[1] = &sm().defaultBlue2;
        break;
      default:
        copies[0] = &sm().defaultBlack1, copies[1] = &sm().defaultBlack2;
        break;
    }
    for (StoneList* copy : copies) {
      Ref<GameObject> stone = (*copy)[n - 1];
      if (used.insert(stone.Get()).second) return stone;
    }
    ADD_FAILURE() << "no third copy of " << token;
    return nullptr;
  }

  // Black 2 to black 4 of the second copy serve as okeys (no case uses them as faces).
  Ref<GameObject> NextOkey() {
    Ref<GameObject> stone = sm().defaultBlack2[1 + okeys++];
    retagged.emplace_back(stone, stone->tag);
    stone->tag = "Ok";
    return stone;
  }

  std::set<GameObject*> used;
  std::vector<std::pair<Ref<GameObject>, std::string>> retagged;
  int okeys = 0;
};

class MeldValidators : public ::testing::Test {
 protected:
  MeldValidators() : app(Options()) { app.LoadScene(2); }
  static HeadlessOptions Options() {
    HeadlessOptions o;
    o.seed = 3;
    o.builder = BuildGameScene;
    return o;
  }
  void TearDown() override { groups.Restore(); }

  HeadlessApp app;
  Groups groups;
};

bool NoneNamed14(const StoneList& group) {
  for (const auto& s : group)
    if (s->name == "14") return false;
  return true;
}

struct GroupCase {
  const char* group;
  bool run;  // ControlIt
  bool set;  // CheckBarrenPer
  bool one;  // ColorControl
};

// The validator table, with what the set test alone and the one-colour test say of each group.
const GroupCase kGroups[] = {
    {"R5 R6", false, false, true},
    {"R5 R6 R7", true, false, true},
    {"R7 R5 R6", true, false, true},
    {"R5 R7 OK", true, false, true},
    {"R5 R8 OK", false, false, true},
    {"OK OK U9", true, true, true},
    {"OK OK R5 R6", true, false, true},
    {"OK OK R5 U5", true, true, false},
    {"OK OK R5 U6", false, false, false},
    {"R12 R13 R1", true, false, true},
    {"R11 R12 R13 R1", true, false, true},
    {"R13 R1 R2", false, false, true},
    {"R1 R2 R3", true, false, true},
    {"R1 R2 R3 R4 R5 R6 R7 R8 R9 R10 R11 R12 R13", true, false, true},
    {"R5 R5 R6", true, false, true},
    {"R5 R5 OK", true, false, true},
    {"R5 U5 K5", true, true, false},
    {"R5 U5 K5 Y5", true, true, false},
    {"R5 U5 R5", false, false, false},
    {"R5 U5 K5 Y5 OK", false, false, false},
    {"R5 R6 U7", false, false, false},
    {"R5 U5 OK", true, true, false},
    {"R5 R5 U5", false, false, false},
    // Where the 1 stands in the group does not matter, and a 1 far from 13 is no 14.
    {"R1 R13 R12", true, false, true},
    {"R1 R12 OK", true, false, true},
    {"R1 R11 OK", false, false, true},
    {"R1 R2 R13", false, false, true},
    {"Y1 U1 K1", true, true, false},
    // 11 is the lowest number that makes the 1 a 14 (three okeys: the extra okey is among them);
    // only the first 1 of the group becomes one.
    {"R1 R10 OK OK OK", false, false, true},
    {"R1 R11 OK OK", true, false, true},
    {"R1 R13 OK", true, false, true},
    {"R1 R12 R13 R1", false, false, true},
};

TEST_F(MeldValidators, GroupTable) {
  for (const GroupCase& c : kGroups) {
    SCOPED_TRACE(c.group);
    StoneList group = groups.Make(c.group);
    std::vector<std::string> names;
    for (const auto& s : group) names.push_back(s->name);
    EXPECT_EQ(PerControl::perControl->ControlIt(group), c.run) << "ControlIt";
    EXPECT_TRUE(NoneNamed14(group)) << "a 1 was left named 14";
    std::vector<std::string> after;
    for (const auto& s : group) after.push_back(s->name);
    EXPECT_EQ(after, names) << "ControlIt changed a name";
    EXPECT_EQ(PerControl::perControl->CheckBarrenPer(group), c.set) << "CheckBarrenPer";
    EXPECT_EQ(ColorControl::colorControl->ControlIt(group), c.one) << "ColorControl";
    groups.Restore();
  }
}

TEST_F(MeldValidators, SetTestAloneRejectsOtherSizes) {
  for (const char* faces : {"R5 U5", "R5 U5 K5 Y5 OK", "OK R5", "R5 U5 K5 Y5 R5"}) {
    SCOPED_TRACE(faces);
    EXPECT_FALSE(PerControl::perControl->CheckBarrenPer(groups.Make(faces)));
    groups.Restore();
  }
}

TEST_F(MeldValidators, OnlyOkeysAndEmptyListsAreNoColour) {
  EXPECT_FALSE(ColorControl::colorControl->ControlIt(groups.Make("OK OK")));
  EXPECT_FALSE(ColorControl::colorControl->ControlIt(StoneList{}));
  EXPECT_TRUE(ColorControl::colorControl->ControlIt(groups.Make("Y3 OK Y9")));
}

TEST_F(MeldValidators, FakeOkeyAsPlainStoneOfTheOkeysFace) {
  // The hand's okey is black 7: its copies are tagged "Ok", the fake okeys carry black 7.
  Ref<GameObject> fake = sm().defaultFakeok[0];
  fake->name = "7";
  fake->tag = "Black";
  StoneList run = groups.Make("K6 K8");
  run.Insert(1, fake);
  EXPECT_TRUE(PerControl::perControl->ControlIt(run)) << "black 6, fake okey as black 7, black 8";
  StoneList set = groups.Make("R7 U7");
  set.Add(fake);
  EXPECT_TRUE(PerControl::perControl->ControlIt(set)) << "red 7, blue 7, fake okey as black 7";
  EXPECT_FALSE(PerControl::perControl->ControlIt(groups.Make("K5 OK"))) << "two stones never pass, okey or not";
}

TEST_F(MeldValidators, NameThatIsNoNumberFailsThroughTheCatchAll) {
  // A separator, or a fake okey before the okey is known.
  StoneList group = groups.Make("R5 R6");
  group.Add(sm().goEmpty[0]);
  EXPECT_FALSE(PerControl::perControl->ControlIt(group));
  StoneList set = groups.Make("U5 K5");
  set.Add(sm().defaultFakeok[1]);
  EXPECT_FALSE(PerControl::perControl->CheckBarrenPer(set));
  ASSERT_GE(app.Errors().size(), 2u) << "the failures are logged in the editor";
  EXPECT_NE(app.Errors()[0].find("FormatException"), std::string::npos) << app.Errors()[0];
}

TEST(StoneNumberRules, ReadsOnlyWholeNumbers) {
  const std::pair<const char*, int> good[] = {
      {"1", 1}, {"13", 13}, {"14", 14}, {"0", 0}, {"-3", -3}, {"+7", 7}, {"2147483647", 2147483647}};
  for (const auto& [text, value] : good) EXPECT_EQ(StoneNumber::Parse(text), value) << text;
  for (const char* text : {"", "FakeOk", "Separator", " 5", "5 ", "5a", "+", "-", "+-5", "1.0", "2147483648", "0x1"})
    EXPECT_THROW(StoneNumber::Parse(text), FormatException) << '"' << text << '"';
}

// ---- pairs ----

struct PairsCase {
  const char* name;
  const char* top;
  const char* bottom;
  bool pairs;
};

const PairsCase kPairs[] = {
    {"seven pairs", "R1 R1 Y4 Y4 U9 U9 K13", "K13 R7 R7 Y2 Y2 U5 U5", true},
    {"six pairs, one okey, one single", "R1 R1 Y4 Y4 U9 U9", "K13 K13 R7 R7 Y2 Y2 OK U5", true},
    {"five pairs, two okeys, two singles", "R1 R1 Y4 Y4 U9 U9 OK", "K13 K13 R7 R7 OK Y2 U5", true},
    {"six pairs, two singles, no okey", "R1 R1 Y4 Y4 U9 U9", "K13 K13 R7 R7 Y2 Y2 U5 U6", false},
    {"six pairs and two okeys", "R1 R1 Y4 Y4 U9 U9 OK", "K13 K13 R7 R7 Y2 Y2 OK", true},
    {"same number, other colour is no twin", "R1 Y1 R4 R4 U9 U9 K13", "K13 R7 R7 Y2 Y2 U5 U5", false},
    {"pairs across the rows and out of order", "U5 R1 Y4 K13 Y2 U9 R7", "R7 U9 Y2 R1 K13 Y4 U5", true},
};

TEST_F(MeldValidators, PairsTable) {
  for (const PairsCase& c : kPairs) {
    SCOPED_TRACE(c.name);
    sm().player1istakaTop = groups.Make(c.top);
    sm().player1istakaBottom = groups.Make(c.bottom);
    EXPECT_EQ(PerControlTwin::perControlTwin->PerControl(1), c.pairs);
    groups.Restore();
  }
}

TEST_F(MeldValidators, PairsTestChangesNoRackList) {
  sm().player1istakaTop = groups.Make("R1 R1 Y4 OK");
  sm().player1istakaBottom = groups.Make("Y4 K2");
  ASSERT_TRUE(PerControlTwin::perControlTwin->PerControl(1));
  EXPECT_EQ(sm().player1istakaTop.Count(), 4);
  EXPECT_EQ(sm().player1istakaBottom.Count(), 2);
}

}  // namespace
