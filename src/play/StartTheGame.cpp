/*
 * Runs the table from the bet panel through the hands of a game. A new game, a following hand, a
 * deal-again and a refill share one pattern: stop play, kill the running tweens, put the stones,
 * seats and money in order, then start the count-up of the pool. Play opens only when that
 * count-up ends and its hand number is still the current one. Gold, stake and remaining points are
 * kept in the preferences, while turn, dealer, pot and play flag are held in this object.
 */
#include "play/StartTheGame.h"

#include <cmath>
#include <string>

#include "menus/ButtonControl.h"
#include "menus/PanelControl.h"
#include "menus/PrefKeys.h"
#include "platform/core/SceneManager.h"
#include "platform/sequencing/Tweens.h"
#include "platform/services/Preferences.h"
#include "platform/world/Animator.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/Renderer.h"
#include "platform/world/SpriteRenderer.h"
#include "play/DragAndDrop.h"
#include "play/FinishTheGame.h"
#include "play/GoldManager.h"
#include "play/PlayManager.h"
#include "play/StartPlayer.h"
#include "play/WholePart.h"
#include "services/AdmobManager.h"
#include "services/CatchAll.h"
#include "services/NotificationManager.h"
#include "tiles/Player1.h"
#include "tiles/StoneManager.h"
#include "tiles/StoneManagerReset.h"
#include "tiles/WayPoints.h"

namespace {

// Plate colours by standing, first to fourth.
const Color kPlaceColours[4] = {
    Color(6.0f / 255.0f, 1.0f, 0.0f),
    Color(1.0f, 241.0f / 255.0f, 0.0f),
    Color(205.0f / 255.0f, 107.0f / 255.0f, 48.0f / 255.0f),
    Color(1.0f, 1.0f / 255.0f, 0.0f),
};

void SetPlateColour(const Ref<GameObject>& plate, const Color& colour) {
  plate->GetComponent<Renderer>()->material->color = colour;
}

}  // namespace

void StartTheGame::Awake() {
  RegisterSingleton(startTheGame);
  CatchAll([&] {
    checkOpenTime = CheckOpenTime();
    order = 0;
    distributor = 0;
    cnter = false;
    OpenStartPnl();
    SetFreeButtonClick();
  });
}

void StartTheGame::OpenStartPnl() {
  // Leaving for the bet panel abandons the running hand: its count-up must not allow play.
  StopPlay();
  // HandInPlay answers false from here until HandChain deals again.
  handDealt = false;
  ClearPs();
  GoldManager::goldManager->GoldCountCounter();
  PanelControl::panelControl->CloseFinisPnl();
  PanelControl::panelControl->OpenBetPnl();
}

void StartTheGame::SetFreeButtonClick() {
  CatchAll([&] {
    startNewGameNumberBg->SetActive(false);
    reDistributionAgainNumberBg->SetActive(false);
  });
}

void StartTheGame::SetAvatar() {
  CatchAll([&] {
    auto& sprites = ButtonControl::buttonControl->spLst;
    auto& controllers = ButtonControl::buttonControl->animLst;
    const Ref<GameObject> avatars[4] = {p1AvatarAnim, p2AvatarAnim, p3AvatarAnim, p4AvatarAnim};
    for (int seat = 0; seat < 4; ++seat) {
      int k = Preferences::GetInt(PrefKeys::kPlayerAvatar[seat]);
      // A stored number outside the picture list shows the first picture.
      if (k < 0 || k >= sprites.Count()) k = 0;
      avatars[seat]->GetComponent<SpriteRenderer>()->sprite = sprites[k];
      // Picture and controller are paired by index and the range test looks at the pictures only,
      // so both lists need the same order and length, with at least one entry.
      avatars[seat]->GetComponent<Animator>()->SetController(controllers[k]);
    }
    // When a new game starts, WritePlayerPrefsNames soon overwrites these four labels from the
    // seat-name keys.
    p1NameTxt->text = Preferences::GetString(PrefKeys::kName);
    p2NameTxt->text = Preferences::GetString(PrefKeys::kP2Name);
    p3NameTxt->text = Preferences::GetString(PrefKeys::kP3Name);
    p4NameTxt->text = Preferences::GetString(PrefKeys::kP4Name);
  });
}

// The checks come before the running hand is stopped, so a refused start leaves that hand, the pot
// and the recorded stake as they were.
void StartTheGame::StartANewGame() {
  CatchAll([&] {
    if (checkOpenTime.CheckIt()) {
      StartCoroutine(Refresh1());
      return;
    }
    if (!PanelControl::panelControl->GetBetChoose()) {
      NotificationManager::notificationManager->ErrorMessage(10, "");
      return;
    }
    if (Preferences::GetInt(PrefKeys::kGoldCount) < Preferences::GetInt(PrefKeys::kBetAmount)) {
      // With a bet of 500, a wallet of 300 returns here without a change, while a wallet of 20 is
      // set to 1000, not raised by it. Neither case starts a game; after the top-up the player has
      // to start again.
      if (Preferences::GetInt(PrefKeys::kGoldCount) >= 50) return;
      Preferences::SetInt(PrefKeys::kGoldCount, 1000);
      GoldManager::goldManager->goldTxt->text = "1000";
      GoldManager::goldManager->goldCountTxt->text = "1000";
      return;
    }

    // Stopping comes first: a failure in a later step then leaves play closed, and an older
    // count-up can no longer open it.
    StopPlay();
    Tweens::KillAll();
    FinishTheGame::finishTheGame->applauseAs->Stop();

    putAmount = 0;
    transferred = 0;
    // The pot's count-up uses cnt2 as its current value, so a new game zeroes it to count from 0.
    cnt2 = 0.0f;
    bowlsTxt->text = "0";
    putAmount = Preferences::GetInt(PrefKeys::kBetAmount);
    // Must follow KillAll, which would otherwise end this count-up too.
    PutAmountCounter();

    // This record is what ReturnTheGold pays back when the table next opens. It is assigned here,
    // replacing any earlier record, while later stakes of the same game are added to it. With 1000
    // gold and a bet of 200, the record becomes 200 and the wallet 800.
    Preferences::SetInt(PrefKeys::kReturnTheGold, Preferences::GetInt(PrefKeys::kBetAmount));
    Preferences::SetInt(PrefKeys::kGoldCount,
                        Preferences::GetInt(PrefKeys::kGoldCount) - Preferences::GetInt(PrefKeys::kBetAmount));
    GoldManager::goldManager->SetCnt(static_cast<float>(Preferences::GetInt(PrefKeys::kGoldCount)));

    PanelControl::panelControl->CloseBetPnl();
    SetAvatar();
    ButtonControl::buttonControl->click = false;
    FinishTheGame::finishTheGame->StartIt();
    PanelControl::panelControl->CloseFinisPnl();
    PanelControl::panelControl->CloseLoadingPnl();
    PanelControl::panelControl->CloseContinueOrNewGamePnl();
    // Clear, unless a panel the hand start does not close still shows (a suggestion).
    PanelControl::panelControl->openPnl = PanelControl::panelControl->AnyShowing();

    for (int seat = 0; seat < 4; ++seat)
      Preferences::SetInt(PrefKeys::kPlayerRemainingNumber[seat], Preferences::GetInt(PrefKeys::kNumberOfStarts));
    WritePlayerPrefsPuan(false);

    // Seat 4 deals and seat 1 begins, the same pair that RotateDealer gives after dealer 3. Both
    // are set before HandChain, as in the other hand starts.
    order = 1;
    distributor = 4;
    WritePlayerPrefsNames();

    // The deal display lays out the first hand's rack by itself.
    HandChain(false);

    // Asks for one animated write. It follows the deal because the count-up takes the pool's size
    // at that moment as its target, and its end is what opens play.
    cnter = true;
    WriteStonesCountTxt();
  });
}

void StartTheGame::StartContinueGame() {
  CatchAll([&] {
    // The human's finish tests for the game's end a moment after the result panel opens; a
    // continue pressed before that must not deal a hand of a game that is over.
    if (PlayManager::playManager->isFinish()) return;
    StopPlay();
    Tweens::KillAll();
    PanelControl::panelControl->CloseFinisPnl();
    PanelControl::panelControl->CloseLoadingPnl();
    PanelControl::panelControl->openPnl = PanelControl::panelControl->AnyShowing();
    ButtonControl::buttonControl->click = false;
    ClearPs();

    WritePlayerPrefsPuan(true);

    // Kept because RotateDealer overwrites it. The stake is due when the deal passes from seat 4
    // to seat 1; since a new game begins with dealer 4, that is at the second hand and, with no
    // deal-again in between, at the sixth.
    int d = distributor;
    RotateDealer();
    if (d == 4) {
      int bet = Preferences::GetInt(PrefKeys::kBetAmount);
      Preferences::SetInt(PrefKeys::kReturnTheGold, Preferences::GetInt(PrefKeys::kReturnTheGold) + bet);
      // No test that the gold suffices: the wallet may go below 0 here.
      Preferences::SetInt(PrefKeys::kGoldCount, Preferences::GetInt(PrefKeys::kGoldCount) - bet);
      GoldManager::goldManager->SetCnt(static_cast<float>(Preferences::GetInt(PrefKeys::kGoldCount)));
      transferred += bet;
    }

    bowlsTxt->text = "0";
    // The pot grows at every continued hand, also when no stake is taken from the wallet: with a
    // bet of 100 it goes from 100 to 200 to 300.
    putAmount += Preferences::GetInt(PrefKeys::kBetAmount);
    PutAmountCounter();

    WritePlayerPrefsNames();
    HandChain(true);

    cnter = true;
    WriteStonesCountTxt();
  });
}

// Deals afresh without touching the points, the stake or the pot, but the deal still passes to the
// next seat.
void StartTheGame::ReDistributionAgain() {
  CatchAll([&] {
    StopPlay();
    Tweens::KillAll();
    PanelControl::panelControl->CloseContinueOrNewGamePnl();
    PanelControl::panelControl->openPnl = PanelControl::panelControl->AnyShowing();

    StoneManager::stoneManager->openStoneList.Clear();
    RotateDealer();
    HandChain(true);

    cnter = true;
    WriteStonesCountTxt();
  });
}

// Refills the pool within a hand: open stones and discards go back and are mixed, while the dealer
// stays and HandChain is not run, so the racks are not dealt again.
void StartTheGame::ReDistribution() {
  CatchAll([&] {
    StopPlay();
    // Unlike a hand start, the refill lays the rack out no more: a stone killed on its way to its
    // slot would stay between slots, with the slot's tag where it was going. It gets there first.
    auto& sm = *StoneManager::stoneManager;
    for (const StoneList* row : {&sm.player1istakaTop, &sm.player1istakaBottom})
      for (const auto& stone : *row) Tweens::Complete(stone);
    Tweens::KillAll();
    PanelControl::panelControl->CloseContinueOrNewGamePnl();
    PanelControl::panelControl->openPnl = PanelControl::panelControl->AnyShowing();

    auto& dd = *DragAndDrop::dragAndDrop;
    dd.leftX = -15.0f;
    dd.leftY = 9.0f;
    dd.rightX = 7.0f;
    dd.rightY = 9.0f;

    auto returnToPool = [&](Ref<GameObject> stone) {
      stone->transform.eulerAngles = {0.0f, 180.0f, 0.0f};
      stone->transform.position = {wpStones->transform.position.x, wpStones->transform.position.y, 0.0f};
      stone->transform.localScale = {1.0f, 1.0f, 1.0f};
      sm.stones.Add(stone);
    };
    for (int i = 0; i < sm.openStoneList.Count(); ++i) returnToPool(sm.openStoneList[i]);
    sm.openStoneList.Clear();
    StoneList* piles[3] = {&sm.player1Discarded, &sm.player2Discarded, &sm.player3Discarded};
    for (StoneList* pile : piles) {
      for (int i = 0; i < pile->Count(); ++i) returnToPool((*pile)[i]);
      // Emptied once its stones are in the pool, or they would stand in both lists.
      pile->Clear();
    }
    // Seat 4's top discard stays when the human plays next.
    cnt1 = order == 1 ? 1 : 0;
    // Stones leave from the front, the oldest first: of five discards with cnt1 at 1, four go back
    // and the top one stays.
    while (sm.player4Discarded.Count() > cnt1) {
      Ref<GameObject> stone = sm.player4Discarded[0];
      sm.player4Discarded.RemoveAt(0);
      returnToPool(stone);
    }

    stoneMix.MixIt(sm.stones);

    // Play was stopped at the start of the refill, and the end of this count-up opens it again.
    cnter = true;
    WriteStonesCountTxt();

    // Assigned only now, so cnt1 above went by the previous order, while the raised stone below
    // goes by the new one.
    order = PanelControl::panelControl->newOrder;
    // The human draws only the pool's raised stone, as after seat 4's own turn.
    if (order == 1 && sm.stones.Count() > 0) sm.stones[0]->transform.position.z = -0.2f;
  });
}

// With p false the seats stand level at the start of a game, so they all get the first-place
// colour and the starting number. With p true the standings are rebuilt first, because plate
// colours follow the places.
void StartTheGame::WritePlayerPrefsPuan(bool p) {
  CatchAll([&] {
    const Ref<GameObject> plates[4] = {p1PuanBg, p2PuanBg, p3PuanBg, p4PuanBg};
    const Ref<Text> labels[4] = {p1PuanTxt1, p2PuanTxt1, p3PuanTxt1, p4PuanTxt1};
    if (!p) {
      std::string starts = std::to_string(Preferences::GetInt(PrefKeys::kNumberOfStarts));
      for (int seat = 0; seat < 4; ++seat) {
        SetPlateColour(plates[seat], kPlaceColours[0]);
        labels[seat]->color = Color::White();
        labels[seat]->text = starts;
      }
      return;
    }
    PlayManager::playManager->winningPlayer();
    auto& winning = PlayManager::playManager->winning;
    // Entries are matched by seat: two seats with one name keep their own places.
    for (int seat = 1; seat <= 4; ++seat)
      for (int place = 0; place < 4; ++place)
        if (winning[place].seat == seat) SetPlateColour(plates[seat - 1], kPlaceColours[place]);
    // Second place has the yellow plate and is the one written in black; the other places use
    // white.
    for (int seat = 1; seat <= 4; ++seat)
      labels[seat - 1]->color = winning[1].seat == seat ? Color::Black() : Color::White();
    for (int seat = 0; seat < 4; ++seat)
      labels[seat]->text = std::to_string(Preferences::GetInt(PrefKeys::kPlayerRemainingNumber[seat]));
  });
}

void StartTheGame::WriteStonesCountTxt() {
  CatchAll([&] {
    // The request works once: it is cleared before the count-up starts, so later calls write the
    // pool's size directly until a new start sets it again.
    if (cnter) {
      cnt = 0.0f;
      cnter = false;
      StonesCountCounter();
    } else {
      StonesCountTxt->text = std::to_string(StoneManager::stoneManager->stones.Count());
    }
  });
}

void StartTheGame::PutAmountCounter() {
  CatchAll([&] {
    Tweens::Value([this] { return GetCnt1(); }, [this](float v) { SetCnt1(v); }, static_cast<float>(putAmount), 1.0f)
        .SetEase(Ease::OutQuad);
  });
}

void StartTheGame::DoubleBtnClick() {
  ClearPs();
  AdmobManager::admobManager->btn = PanelControl::panelControl->finish ? 6 : 5;
  PanelControl::panelControl->OpenAdsPnl2(2);
}

Coroutine StartTheGame::Refresh1() {
  co_await WaitSeconds(1.0f);
  SceneManager::LoadScene(0);
}

void StartTheGame::WritePlayerPrefsNames() {
  const Ref<Text> labels[4] = {p1NameTxt, p2NameTxt, p3NameTxt, p4NameTxt};
  for (int seat = 4; seat >= 1; --seat) {
    const char* key = PrefKeys::kSeatName[seat - 1];
    // A seat with no stored name shows a default with its number, such as "Oyuncu 3".
    labels[seat - 1]->text = Preferences::HasKey(key) ? Preferences::GetString(key) : "Oyuncu " + std::to_string(seat);
  }
}

void StartTheGame::StopPlay() {
  ++handStart;
  gameState = false;
}

void StartTheGame::StonesCountCounter() {
  // Copied now so that the callback compares its own hand with the current one. If it starts at 3
  // and StopPlay raises handStart to 4, the end finds 3 against 4 and leaves gameState false.
  int hand = handStart;
  Tweens::Value([this] { return GetCnt(); }, [this](float v) { SetCnt(v); },
                static_cast<float>(StoneManager::stoneManager->stones.Count()), 1.0f)
      .SetEase(Ease::OutQuad)
      .OnComplete([this, hand] {
        // A count-up whose hand was abandoned allows no play.
        if (hand == handStart) gameState = true;
      });
}

void StartTheGame::ClearPs() {
  Ref<ParticleSystem> effects[3] = {DragAndDrop::dragAndDrop->firePs1, DragAndDrop::dragAndDrop->firePs2,
                                    FinishTheGame::finishTheGame->confettiPs};
  for (auto& effect : effects) {
    effect->Stop();
    effect->Clear();
  }
}

float StartTheGame::GetCnt() const { return cnt; }

void StartTheGame::SetCnt(float value) {
  cnt = value;
  StonesCountTxt->text = WholePart(cnt);
}

float StartTheGame::GetCnt1() const { return cnt2; }

void StartTheGame::SetCnt1(float value) {
  cnt2 = value;
  bowlsTxt->text = WholePart(cnt2);
}

// The deal runs 4, 1, 2, 3 and back to 4, and order becomes the seat after the new dealer: from
// dealer 1 it goes to dealer 2 with seat 3 to begin.
void StartTheGame::RotateDealer() {
  switch (distributor) {
    case 1:
      order = 3;
      distributor = 2;
      break;
    case 2:
      order = 4;
      distributor = 3;
      break;
    case 3:
      order = 1;
      distributor = 4;
      break;
    case 4:
      order = 2;
      distributor = 1;
      break;
    // Also taken for the 0 set in Awake, when no game has chosen a dealer yet.
    default:
      order = 1;
      distributor = 4;
      break;
  }
}

// Callers set order and distributor beforehand. StartPlayer comes last because it reads the
// indicator stone, which must by then be the one of this hand.
void StartTheGame::HandChain(bool layOutRack) {
  handDealt = true;
  WayPoints::wayPoints->ResetWayPoints();
  StoneManagerReset::stoneManagerReset->ResetIt();
  stoneManagerstart.StartIt();
  DragAndDrop::dragAndDrop->StartDragAndDrop();
  if (layOutRack) Player1::player1->StartPlayer1();
  StartPlayer::startPlayer->StartIt();
}
