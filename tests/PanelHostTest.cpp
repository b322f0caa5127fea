/*
 * Checks how the table's panels scale in and out, when they block touches, what they write and
 * which controls close them. Most tests start from a table whose bet panel has been closed, call
 * open and close methods on the panel singleton, step frames and compare the panel's scale with
 * the shared openPnl flag. That flag follows the calls at once while the scale follows a tween, so
 * many checks come in pairs: one right after the call, one after the tween's time. The last group
 * starts real hands through the table fixture instead.
 */
#include <functional>
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "TableFixture.h"
#include "play/DragAndDrop.h"

namespace {

// One panel: the name of its object, the calls that open and close it, and the seconds its scale
// takes from 0 to 1 and back to 0.
struct PanelCase {
  const char* panel;
  std::function<void()> open;
  std::function<void()> close;
  float in;
  float out;
};

// The scene must be loaded before this runs, and the result must not be used after it unloads,
// because the lambdas hold a reference to the panel singleton. pausePnl is left out: it freezes
// time once it is in, so its closing tween would not move in a plain open, wait and close round.
std::vector<PanelCase> Register() {
  auto& p = *PanelControl::panelControl;
  return {
      {"settingsPnl", [&p] { p.OpenSettingsPnl(); }, [&p] { p.CloseSettingsPnl(); }, 0.2f, 0.2f},
      {"continueOrNewGamePnl", [&p] { p.OpenContinueOrNewGamePnl(3); }, [&p] { p.CloseContinueOrNewGamePnl(); }, 0.2f,
       0.2f},
      {"continueOrCancelPnl", [&p] { p.OpenContinueOrCancelPnl(); }, [&p] { p.CloseContinueOrCancelPnl(); }, 0.2f,
       0.2f},
      {"pausePnl1", [&p] { p.OpenPausePnl1(); }, [&p] { p.ClosePausePnl1(); }, 0.3f, 0.1f},
      {"loadingPnl", [&p] { p.OpenLoadingPnl(); }, [&p] { p.CloseLoadingPnl(); }, 0.2f, 0.2f},
      {"adsPnl1", [&p] { p.OpenAdsPnl2(2); }, [&p] { p.CloseAdsPnl1(); }, 0.2f, 0.2f},
      {"betPnl", [&p] { p.OpenBetPnl(); }, [&p] { p.CloseBetPnl(); }, 0.2f, 0.2f},
      {"winPnl", [&p] { p.OpenWinPnl(1); }, [&p] { p.CloseWinPnl(); }, 0.5f, 0.2f},
      {"giveGoldDailyPnl", [&p] { p.OpenGiveGoldDailyPnlPnl(); }, [&p] { p.CloseGiveGoldDailyPnlPnl(); }, 0.2f, 0.2f},
      {"giveUsRatePnl", [&p] { p.OpenGiveUsRatePnl(); }, [&p] { p.CloseGiveUsRatePnl(); }, 0.2f, 0.2f},
      {"otherOurGamesPnl", [&p] { p.OpenOtherOurGamesPnl(); }, [&p] { p.CloseOtherOurGamesPnl(); }, 0.2f, 0.2f},
  };
}

constexpr float kFrame = HeadlessApp::kFrame;

}  // namespace

class PanelHostTest : public PanelFixture {
 protected:
  // The bet panel is up when the scene has loaded. It gets 0.3 s to finish its 0.2 s scale-in and
  // as long again to leave, so that the tests begin with the touch flag clear.
  void SetUp() override {
    Load();
    app.RunFor(0.3f);
    pc().CloseBetPnl();
    app.RunFor(0.3f);
    ASSERT_FALSE(pc().openPnl) << "the bet panel closed";
  }
};

TEST_F(PanelHostTest, EveryPanelScalesInAndOutInItsTimeAndBlocksTouchesWhileUp) {
  for (const auto& c : Register()) {
    SCOPED_TRACE(c.panel);
    c.open();
    EXPECT_TRUE(pc().openPnl) << c.panel << ": touches blocked from the moment it starts to appear";
    // A tween first moves in the frame after the one that made it.
    app.RunFor(c.in - 3.0f * kFrame);
    EXPECT_GT(ScaleOf(c.panel), 0.0f) << c.panel << " on its way in";
    EXPECT_LT(ScaleOf(c.panel), 1.0f) << c.panel << " not in before " << c.in << " s";
    // The wait stopped three frames short and four more follow, so this check falls about one
    // frame past the nominal time. That frame makes up for the tween's late start.
    app.StepFrames(4);
    EXPECT_EQ(app.Find(c.panel)->transform.localScale, (Vector3{1.0f, 1.0f, 1.0f})) << c.panel << " in after " << c.in;
    EXPECT_TRUE(pc().openPnl) << c.panel;

    c.close();
    EXPECT_FALSE(pc().openPnl) << c.panel << ": touches accepted from the moment it starts to leave";
    // The scale-out is bracketed in the same way: still above 0 three frames early, exactly 0 one
    // frame after its time.
    app.RunFor(c.out - 3.0f * kFrame);
    EXPECT_GT(ScaleOf(c.panel), 0.0f) << c.panel << " not out before " << c.out << " s";
    app.StepFrames(4);
    EXPECT_EQ(app.Find(c.panel)->transform.localScale, (Vector3{0.0f, 0.0f, 0.0f}))
        << c.panel << " out after " << c.out;
  }
}

// A close wins over a running open: a panel closed on its way in ends hidden, and a pause
// panel closed before it was in freezes nothing.
TEST_F(PanelHostTest, APanelClosedWhileItScalesInEndsHidden) {
  auto cases = Register();
  auto& p = pc();
  // The pause panel can join here because it is closed after three frames, long before its 0.3 s
  // scale-in ends and time would stop.
  cases.push_back({"pausePnl", [&p] { p.OpenPausePnl(); }, [&p] { p.ClosePausePnl(); }, 0.3f, 0.1f});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panel);
    c.open();
    app.StepFrames(3);
    ASSERT_GT(ScaleOf(c.panel), 0.0f) << "on its way in";
    c.close();
    // Waits past the moment when the abandoned opening would have finished, so a tween still
    // running towards 1, or a late freeze of time, would show in the checks below.
    app.RunFor(c.in + 0.1f);
    EXPECT_EQ(ScaleOf(c.panel), 0.0f) << c.panel << " ends hidden";
    EXPECT_EQ(Time::timeScale(), 1.0f);
  }
}

// TapControl throws when the named control is not on top. The first tap passes, which shows that
// the later throw comes from the settings panel and not from a wrong name.
TEST_F(PanelHostTest, AnOpenPanelCoversTheControlsBehindIt) {
  pc().OpenBetPnl();
  app.RunFor(0.3f);
  app.TapControl("betPnlPlayBtn");  // reachable while the bet panel is on top
  pc().OpenSettingsPnl();
  app.RunFor(0.3f);
  EXPECT_THROW(app.TapControl("betPnlPlayBtn"), HarnessFailure) << "the settings panel lies over the bet panel";
}

TEST_F(PanelHostTest, OpeningAPanelTwiceKeepsItUpAndThePileEmptyPanelKeepsTheLastSeat) {
  pc().OpenContinueOrNewGamePnl(2);
  app.RunFor(0.1f);
  // This comes halfway through the 0.2 s scale-in, so the second opening has to take over from a
  // running tween. It also replaces seat 2 with seat 4.
  pc().OpenContinueOrNewGamePnl(4);
  app.RunFor(0.3f);
  EXPECT_EQ(ScaleOf("continueOrNewGamePnl"), 1.0f);
  EXPECT_TRUE(pc().openPnl);
  EXPECT_EQ(pc().newOrder, 4) << "the seat of the second opening";
}

// One panel leaving while another stays must not let the human play behind the one that stays.
TEST_F(PanelHostTest, TouchesStayBlockedWhileAnotherPanelStillShows) {
  // Two panels that overlap: under opens first, over opens on top of it, and they close in the
  // reverse order.
  struct Case {
    const char* name;
    std::function<void()> under, over, closeOver, closeUnder;
  };
  auto& p = pc();
  const Case cases[] = {
      {"the offer over the win panel", [&p] { p.OpenWinPnl(1); }, [&p] { p.OpenAdsPnl2(2); },
       [&p] { p.CloseAdsPnl1(); }, [&p] { p.CloseWinPnl(); }},
      {"the loading panel over the offer", [&p] { p.OpenAdsPnl2(2); }, [&p] { p.OpenLoadingPnl(); },
       [&p] { p.CloseLoadingPnl(); }, [&p] { p.CloseAdsPnl1(); }},
      {"the hint panel over the settings panel", [&p] { p.OpenSettingsPnl(); }, [&p] { p.OpenPausePnl1(); },
       [&p] { p.ClosePausePnl1(); }, [&p] { p.CloseSettingsPnl(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.under();
    // 0.6 s covers the slowest scale-in of these panels, the win panel's 0.5 s.
    app.RunFor(0.6f);
    c.over();
    app.RunFor(0.4f);
    c.closeOver();
    EXPECT_TRUE(pc().openPnl) << c.name << ": the panel below still shows";
    // Checked a second time because the end of the upper panel's tween must not clear the flag
    // either, not just the close call itself.
    app.RunFor(0.3f);
    EXPECT_TRUE(pc().openPnl) << c.name << ": and once the upper one is gone";
    c.closeUnder();
    EXPECT_FALSE(pc().openPnl) << c.name << ": no panel shows any more";
    // The next case may open the same panel again, as adsPnl1 is in both of the first two, so this
    // one gets time to leave completely.
    app.RunFor(0.6f);
  }
}

TEST_F(PanelHostTest, APanelOnItsWayInCountsAsShowingOneOnItsWayOutDoesNot) {
  // No frame runs between these three calls, so both scales are still 0. The flag therefore cannot
  // be worked out from the scale alone; it has to know which openings are under way.
  pc().OpenSettingsPnl();
  pc().OpenLoadingPnl();
  pc().CloseLoadingPnl();
  EXPECT_TRUE(pc().openPnl) << "the settings panel's opening runs, though its scale is still 0";
  app.RunFor(0.3f);

  pc().OpenLoadingPnl();
  app.RunFor(0.3f);
  pc().CloseSettingsPnl();
  EXPECT_TRUE(pc().openPnl) << "the loading panel is up";
  // No frame has passed since the settings panel was told to close, so its scale is still 1. It
  // must not count as showing all the same.
  pc().CloseLoadingPnl();
  EXPECT_FALSE(pc().openPnl) << "the settings panel, still shrinking, is closed";
}

TEST_F(PanelHostTest, ThePausePanelStopsTimeOnlyOnceItHasScaledIn) {
  pc().OpenPausePnl();
  EXPECT_TRUE(pc().openPnl);
  // Stops three frames before the scale-in ends; the four frames after it carry the panel to full
  // size and into the freeze.
  app.RunFor(0.3f - 3.0f * kFrame);
  EXPECT_EQ(Time::timeScale(), 1.0f) << "the game runs on during the scale-in";
  EXPECT_LT(ScaleOf("pausePnl"), 1.0f);
  app.StepFrames(4);
  EXPECT_EQ(ScaleOf("pausePnl"), 1.0f);
  EXPECT_EQ(Time::timeScale(), 0.0f) << "frozen once scaled in";

  pc().ClosePausePnl();
  EXPECT_FALSE(pc().openPnl);
  // Five times the 0.1 s the close needs, yet nothing moves, because the tween advances on scaled
  // time.
  app.RunFor(0.5f);
  EXPECT_EQ(Time::timeScale(), 0.0f) << "the close leaves the time scale to the memory monitor";
  EXPECT_EQ(ScaleOf("pausePnl"), 1.0f) << "and its tween waits for time to run";
  Time::SetTimeScale(1.0f);
  // The tween made during the freeze runs its whole 0.1 s from here; the two extra frames leave
  // room for its start and for rounding.
  app.RunFor(0.1f + 2.0f * kFrame);
  EXPECT_EQ(ScaleOf("pausePnl"), 0.0f) << "out in 0.1 s once time runs";
}

TEST_F(PanelHostTest, PanelsWriteTheirTextsInTheStoredLanguage) {
  struct Case {
    const char* language;
    const char* warning;
    const char* cancel;
    const char* cont;
    const char* understood;
    const char* watch;
    const char* offer;
  };
  // The match on the language name is exact: Turkish gives the Turkish texts, while turkish in
  // lower case gives the English ones.
  const Case cases[] = {
      {"Turkish", "Çifte gidersen taşlar açılacak ve sadece çifte bitebileceksin!", "Vazgeç", "Devam et", "Anladım",
       "İzle", "Kazandıklarını ikiye katlamak için bir reklam izle."},
      {"English", "If you go in double, the gems will open and you can only finish in double!", "Cancel", "Continue",
       "I understand", "Wacht", "Watch an ad to double your earnings"},
      {"", "If you go in double, the gems will open and you can only finish in double!", "Cancel", "Continue",
       "I understand", "Wacht", "Watch an ad to double your earnings"},
      {"turkish", "If you go in double, the gems will open and you can only finish in double!", "Cancel", "Continue",
       "I understand", "Wacht", "Watch an ad to double your earnings"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("Language \"") + c.language + "\"");
    // The scene is not loaded again between cases, so the panels have to read the stored language
    // each time they open.
    Preferences::SetString(PrefKeys::kLanguage, c.language);
    // Puts text in the second line first, so the check that the opening empties it cannot pass on
    // a label that was blank to begin with.
    app.Find("adsPnlTxt2")->GetComponent<Text>()->text = "left over";
    pc().OpenContinueOrCancelPnl();
    pc().OpenPausePnl1();
    pc().OpenAdsPnl2(2);
    // No frame has run since the openings, so the texts must be written by the open calls
    // themselves.
    EXPECT_EQ(TextOf("continueOrCancelTxt"), c.warning);
    EXPECT_EQ(TextOf("cancelBtnTxt"), c.cancel);
    EXPECT_EQ(TextOf("continueBtnTxt"), c.cont);
    EXPECT_EQ(TextOf("closePausePnl1BtnTxt"), c.understood);
    EXPECT_EQ(TextOf("rewardedBtn1Txt"), c.watch);
    EXPECT_EQ(TextOf("rewardedBtn2Txt"), c.watch);
    EXPECT_EQ(TextOf("adsPnlTxt1"), c.offer);
    EXPECT_EQ(TextOf("adsPnlTxt2"), "") << "the offer's second line is emptied";
    EXPECT_TRUE(pc().openPnl);
    pc().CloseContinueOrCancelPnl();
    pc().ClosePausePnl1();
    pc().CloseAdsPnl1();
    app.RunFor(0.3f);
  }
}

TEST_F(PanelHostTest, EachPanelsCloseControlClosesIt) {
  struct Case {
    const char* panel;
    std::function<void()> open;
    const char* control;
  };
  auto& p = pc();
  // The doubles confirmation is closed here by its cancel control, since its continue control also
  // changes the hand.
  const Case cases[] = {
      {"settingsPnl", [&p] { p.OpenSettingsPnl(); }, "closeSettingsPnlBtn"},
      {"pausePnl1", [&p] { p.OpenPausePnl1(); }, "closePausePnl1Btn"},
      {"adsPnl1", [&p] { p.OpenAdsPnl2(2); }, "closeAdsPnl1Btn"},
      {"winPnl", [&p] { p.OpenWinPnl(1); }, "closeWinPnlBtn"},
      {"giveGoldDailyPnl", [&p] { p.OpenGiveGoldDailyPnlPnl(); }, "closeGiveGoldDailyPnlBtn"},
      {"continueOrCancelPnl", [&p] { p.OpenContinueOrCancelPnl(); }, "continueOrCancelCancelBtn"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    c.open();
    // A control can be tapped once its panel is in, and 0.6 s is enough even for the win panel's
    // 0.5 s.
    app.RunFor(0.6f);
    app.TapControl(c.control);
    app.RunFor(0.4f);
    EXPECT_EQ(ScaleOf(c.panel), 0.0f) << c.control << " closes " << c.panel;
    EXPECT_FALSE(pc().openPnl) << c.control;
  }
}

// Played from the bet panel on, so the doubles confirmation works on a real hand.
class PanelHandTest : public TableFixture {};

TEST_F(PanelHandTest, ContinuingTheDoublesConfirmationGoesForDoublesCancellingDoesNot) {
  StartGame();
  EXPECT_FALSE(panels().openPnl) << "a new game leaves the flag clear";
  // Cancel is tried before continue: once continue has set goTwin, a cancel that wrongly set it
  // too could no longer be told apart.
  panels().OpenContinueOrCancelPnl();
  app.RunFor(0.3f);
  app.TapControl("continueOrCancelCancelBtn");
  app.RunFor(0.3f);
  EXPECT_FALSE(DragAndDrop::dragAndDrop->goTwin) << "cancel changes nothing but the panel";
  EXPECT_EQ(app.Find("continueOrCancelPnl")->transform.localScale.x, 0.0f);

  panels().OpenContinueOrCancelPnl();
  app.RunFor(0.3f);
  app.TapControl("continueOrCancelContinueBtn");
  EXPECT_TRUE(DragAndDrop::dragAndDrop->goTwin) << "continue goes for doubles";
  // Read straight after the tap, while the panel is still scaling out; the scale itself is checked
  // 0.3 s later.
  EXPECT_FALSE(panels().openPnl);
  app.RunFor(0.3f);
  EXPECT_EQ(app.Find("continueOrCancelPnl")->transform.localScale.x, 0.0f);
}

TEST_F(PanelHandTest, AHandStartClosesThePanelsAndLeavesTheFlagClear) {
  ChooseStake(100);
  panels().OpenLoadingPnl();
  app.RunFor(0.3f);
  panels().CloseLoadingPnl();
  EXPECT_TRUE(panels().openPnl) << "the bet panel is still up";
  app.RunFor(0.3f);  // the loading panel, opened over it, scales out first
  TapPlay();
  ASSERT_EQ(game().order, 1) << "the game started";
  // The flag must already be clear when the tap returns, before the bet panel has finished
  // leaving. It is read again after the scale-out to catch a late change.
  EXPECT_FALSE(panels().openPnl) << "a new game leaves the flag clear";
  app.RunFor(0.3f);
  EXPECT_EQ(app.Find("betPnl")->transform.localScale.x, 0.0f) << "the bet panel went";
  EXPECT_FALSE(panels().openPnl);
}

// A panel that no hand start closes (a suggestion) keeps the table held through the next hand.
TEST_F(PanelHandTest, AHandStartLeavesTheTableHeldWhileASuggestionStillShows) {
  StartGame();
  panels().OpenGiveUsRatePnl();
  app.RunFor(0.3f);
  // Ends the hand by direct calls instead of playing it out. The result panel opens over the
  // suggestion, so its continue control is the one in reach.
  game().StopPlay();
  panels().OpenFinisPnl(2, sm().stones[0]);
  app.RunFor(0.3f);
  app.TapControl("continueBtn");
  app.StepFrames(1);
  EXPECT_TRUE(panels().openPnl) << "the share panel still shows";
  app.RunFor(0.3f);
  app.TapControl("giveUsRatePnlBtn1");  // on top again: later
  app.StepFrames(1);
  EXPECT_FALSE(panels().openPnl) << "its close frees the table";
}
