/*
 * Plays the turn of a computer seat. Update watches the shared order token and, when it holds this
 * seat's number, clears it and starts TurnSequence, which waits, draws a stone and schedules
 * ThrowDiscarded; the discard then writes the next seat's number into the token. One body serves
 * seats 2 to 4 because their own fields are bound as references and their lists and counters are
 * reached through member pointers. Stones pass between steps and tween callbacks through go and
 * goTake, so the steps depend on this order.
 */
#include "play/ComputerSeat.h"

#include "menus/GameSound.h"
#include "menus/PanelControl.h"
#include "menus/PrefKeys.h"
#include "platform/core/Random.h"
#include "platform/sequencing/Tweens.h"
#include "platform/services/Preferences.h"
#include "platform/world/Renderer.h"
#include "play/FinishTheGame.h"
#include "play/PlayManager.h"
#include "play/Player2.h"
#include "play/Player3.h"
#include "play/Player4.h"
#include "play/SetDiscarded1.h"
#include "play/StartPlayer.h"
#include "play/StartTheGame.h"
#include "services/CatchAll.h"
#include "services/NotificationManager.h"
#include "tiles/PerControl.h"
#include "tiles/StoneManager.h"

// The references bind straight to the owner's fields, so a write to go or goTake here changes the
// seat component itself, and the owner has to outlive this object.
template <class Seat>
ComputerSeat::ComputerSeat(Seat& owner_, ComputerSeatFields fields_)
    : owner(owner_),
      f(fields_),
      playerBgMt(owner_.playerBgMt),
      playerBgMt1(owner_.playerBgMt1),
      discardedGreenMt(owner_.discardedGreenMt),
      discardedRedMt(owner_.discardedRedMt),
      leavAS(owner_.leavAS),
      volume(owner_.volume),
      go(owner_.go),
      go1(owner_.go1),
      goTake(owner_.goTake),
      goPos(owner_.goPos),
      go1Pos(owner_.go1Pos) {}

// What differs from seat to seat, side by side.
ComputerSeat::ComputerSeat(Player2& p)
    : ComputerSeat(p, {.seat = 2,
                       .ownPlate = p.p2NameBg,
                       .nextPlate = p.p3NameBg,
                       .ownSpot = p.wpDiscardedP2,
                       .nextSpot = p.wpDiscardedP3,
                       .discardedLst = p.discardedLstP2,
                       .pos = p.player2Pos,
                       .rack = &StoneManager::player2istaka,
                       .ownPile = &StoneManager::player2Discarded,
                       .previousPile = &StoneManager::player1Discarded,
                       .nextComputerRack = &StoneManager::player3istaka,
                       .firstPlay = &StartPlayer::firstPlayP2,
                       .orderCnt = &StartPlayer::orderCntP2,
                       .takeAStone = &StartPlayer::takeAStoneP2,
                       .finish = &StartPlayer::finishP2}) {}

ComputerSeat::ComputerSeat(Player3& p)
    : ComputerSeat(p, {.seat = 3,
                       .ownPlate = p.p3NameBg,
                       .nextPlate = p.p4NameBg,
                       .ownSpot = p.wpDiscardedP3,
                       .nextSpot = p.wpDiscardedP4,
                       .discardedLst = p.discardedLstP3,
                       .pos = p.player3Pos,
                       .rack = &StoneManager::player3istaka,
                       .ownPile = &StoneManager::player3Discarded,
                       .previousPile = &StoneManager::player2Discarded,
                       .nextComputerRack = &StoneManager::player4istaka,
                       .firstPlay = &StartPlayer::firstPlayP3,
                       .orderCnt = &StartPlayer::orderCntP3,
                       .takeAStone = &StartPlayer::takeAStoneP3,
                       .finish = &StartPlayer::finishP3}) {}

// The ring of computer racks closes here: seat 4 passes to seat 2, skipping the human. The last
// three pointers are set for this seat alone, and ThrowDiscarded1 dereferences them only when the
// seat is 4.
ComputerSeat::ComputerSeat(Player4& p)
    : ComputerSeat(p, {.seat = 4,
                       .ownPlate = p.p4NameBg,
                       .nextPlate = p.p1NameBg,
                       .ownSpot = p.wpDiscardedP4,
                       .nextSpot = p.wpDiscardedP1,
                       .discardedLst = p.discardedLstP4,
                       .pos = p.player4Pos,
                       .rack = &StoneManager::player4istaka,
                       .ownPile = &StoneManager::player4Discarded,
                       .previousPile = &StoneManager::player3Discarded,
                       .nextComputerRack = &StoneManager::player2istaka,
                       .firstPlay = &StartPlayer::firstPlayP4,
                       .orderCnt = &StartPlayer::orderCntP4,
                       .takeAStone = &StartPlayer::takeAStoneP4,
                       .finish = &StartPlayer::finishP4,
                       .stonesOn = &p.stonesOn,
                       .discardedP4On = &p.discardedP4On,
                       .goDiscarded = &p.goDiscarded}) {}

void ComputerSeat::Update() {
  CatchAll([this] {
    auto& game = *StartTheGame::startTheGame;
    if (game.gameState && game.order == f.seat) {
      // Clearing the token claims the turn; left in place, it would start another TurnSequence on
      // the next frame.
      game.order = 0;
      owner.StartCoroutine(TurnSequence());
    }
  });
}

Coroutine ComputerSeat::TurnSequence() {
  co_await WaitSeconds(StartPlayer::startPlayer->coroutineTime);
  CatchAll([this] {
    auto& game = *StartTheGame::startTheGame;
    auto& sp = *StartPlayer::startPlayer;
    // Play was stopped during the wait (new game, deal again): the turn is over, and the token
    // stays 0 until a new hand sets it.
    if (!game.gameState) return;
    // Checked before the draw because PoolDraw takes the first element unasked. An empty pool ends
    // play even if the previous seat's pile still holds a stone.
    if (StoneManager::stoneManager->stones.Empty()) {
      PanelControl::panelControl->OpenContinueOrNewGamePnl(f.seat);
      game.StopPlay();
      return;
    }
    // The first turn takes the else branch, which may show the indicator and may skip the draw.
    // With distributor 1, seat 2 has PreviousSeat 1 and just throws, while seat 3 has PreviousSeat
    // 2 and draws first.
    if (FirstPlay()) {
      TakeAStone();
    } else {
      FirstPlay() = true;
      if (sp.GetCount(Rack(), f.seat) == 1) {
        PlayManager::playManager->RemainingNumberIndicator(f.seat, sp.tag1);
        NotificationManager::notificationManager->IndicatorShow(f.seat);
      }
      // The f.seat after the dealer opens with 15 stones.
      if (game.distributor != PreviousSeat()) TakeAStone();
    }
    owner.StartCoroutine(ThrowDiscarded(sp.coroutineTime));
  });
}

void ComputerSeat::TakeAStone() {
  CatchAll([this] {
    if (!StartTheGame::startTheGame->gameState) return;
    auto& sp = *StartPlayer::startPlayer;
    auto& sm = *StoneManager::stoneManager;
    StoneList& previous = PreviousPile();
    // A result of 2 means the previous seat's discard, anything else the pool. The okey test comes
    // last, so an okey on top of that pile overrides both the random pick and the favoured seat's
    // 1.
    sp.rnd = Random::Int(0, 3);
    if (sm.winPlayer == f.seat) sp.rnd = 1;
    if (!previous.Empty() && previous[previous.Count() - 1]->tag == "Ok") sp.rnd = 2;
    if (sp.rnd != 2) {
      PoolDraw();
      return;
    }
    if (TakeAStoneCount() >= 3) {
      PoolDraw();
      return;
    }
    // Counted before the pile is looked at, so a try that ends in a pool draw, with an empty pile
    // or an own stone on top, uses up one of the three as well.
    ++TakeAStoneCount();
    if (previous.Empty()) {
      PoolDraw();
      return;
    }
    goTake = previous[previous.Count() - 1];
    for (const auto& own : f.discardedLst) {
      // Never take back what this f.seat threw away.
      if (own->tag == goTake->tag && own->name == goTake->name) {
        PoolDraw();
        return;
      }
    }
    Rack().Add(goTake);
    previous.Remove(goTake);
    MoveToSeat();
    SetDiscardedPos1();
  });
}

// Needs a non-empty pool, which TurnSequence has checked in the same step. The first element is
// the pool's top.
void ComputerSeat::PoolDraw() {
  auto& pool = StoneManager::stoneManager->stones;
  goTake = pool[0];
  Rack().Add(goTake);
  pool.RemoveAt(0);
  StartTheGame::startTheGame->WriteStonesCountTxt();
  MoveToSeat();
}

void ComputerSeat::MoveToSeat() {
  // The callback reads goTake when the slide ends, so the field has to keep this stone for those
  // 0.3 seconds. SetScale then hides it by scaling it to zero, which ThrowDiscarded1 undoes.
  Tweens::Move(goTake, f.pos->transform.position, 0.3f).OnComplete([this] { SetScale(); });
}

void ComputerSeat::SetScale() {
  CatchAll([this] { goTake->transform.localScale = {0.0f, 0.0f, 0.0f}; });
}

Coroutine ComputerSeat::ThrowDiscarded(float t) {
  co_await WaitSeconds(t);
  CatchAll([this] {
    auto& sp = *StartPlayer::startPlayer;
    auto& sm = *StoneManager::stoneManager;
    // The favoured hand is tested once, until finishControl is cleared again. An empty group
    // passes unasked, so a hand split into three groups needs just three passes from ControlIt.
    if (!sp.finishControl && sm.winPlayer == f.seat) {
      sp.finishControl = true;
      auto& per = *PerControl::perControl;
      sp.readyPer1 = sm.readyPer1.Empty() ? true : per.ControlIt(sm.readyPer1);
      sp.readyPer2 = sm.readyPer2.Empty() ? true : per.ControlIt(sm.readyPer2);
      sp.readyPer3 = sm.readyPer3.Empty() ? true : per.ControlIt(sm.readyPer3);
      sp.readyPer4 = sm.readyPer4.Empty() ? true : per.ControlIt(sm.readyPer4);
      if (sp.readyPer1 && sp.readyPer2 && sp.readyPer3 && sp.readyPer4) Finish() = true;
    }
    // OrderCnt grows by one with each throw, so with rndFinish at 5 a ready seat finishes on the
    // turn it enters with a count of 5. If play has stopped meanwhile, it neither finishes nor
    // throws.
    if (sp.rndFinish == OrderCnt() && Finish()) {
      if (StartTheGame::startTheGame->gameState) FinishTheGame::finishTheGame->FinishPlayer(Rack()[0], f.seat);
      return;
    }
    if (!Rack().Empty()) {
      // Drawn stones are appended, so the front of the list goes first: a rack of A, B, C that
      // draws D throws A.
      go = Rack()[0];
      if (go->tag == "Ok") ChangeOkStone();
      ThrowDiscarded1();
    }
  });
}

void ComputerSeat::ChangeOkStone() {
  CatchAll([this] {
    // A seat that is not favoured keeps its okey and just switches go to its first other stone;
    // with nothing but okeys in the rack, go stays as it was.
    if (StoneManager::stoneManager->winPlayer != f.seat) {
      for (const auto& stone : Rack()) {
        if (stone->tag != "Ok") {
          go = stone;
          break;
        }
      }
      return;
    }
    // The favoured f.seat passes the okey on to the next computer f.seat.
    StoneList& next = NextComputerRack();
    goPos = go->transform.position;
    for (const auto& stone : next) {
      if (stone->tag != "Ok") {
        go1 = stone;
        break;
      }
    }
    go1Pos = go1->transform.position;
    next.Remove(go1);
    Rack().Add(go1);
    next.Add(go);
    Rack().Remove(go);
    go1->transform.position = goPos;
    go->transform.position = go1Pos;
    go = go1;
  });
}

void ComputerSeat::ThrowDiscarded1() {
  CatchAll([this] {
    auto& game = *StartTheGame::startTheGame;
    if (!game.gameState) return;
    // This list keeps a thrown stone even after the next seat has taken it from the pile, and
    // TakeAStone compares against it.
    f.discardedLst.Add(go);
    OwnPile().Add(go);
    Rack().Remove(go);
    go->transform.eulerAngles = {0.0f, 0.0f, 0.0f};
    go->transform.localScale = {1.0f, 1.0f, 1.0f};
    Tweens::Move(go, f.ownSpot->transform.position, 0.2f).OnComplete([this] { SetDiscardedPos(); });
    // The human plays next, so the pool's top is brought forward and both objects are switched
    // off; DragAndDrop switches them on again when a stone is drawn.
    if (f.seat == 4) {
      auto& pool = StoneManager::stoneManager->stones;
      if (pool.Empty()) {
        // Play stays allowed: only the panel keeps the human from playing.
        PanelControl::panelControl->OpenContinueOrNewGamePnl(1);
      } else {
        *f.goDiscarded = pool[0];
        (*f.goDiscarded)->transform.position.z = -0.2f;
      }
      (*f.stonesOn)->SetActive(false);
      (*f.discardedP4On)->SetActive(false);
    }
    f.ownSpot->GetComponent<Renderer>()->material = discardedRedMt;
    f.nextSpot->GetComponent<Renderer>()->material = discardedGreenMt;
    f.nextPlate->GetComponent<Renderer>()->material = playerBgMt;
    f.ownPlate->GetComponent<Renderer>()->material = playerBgMt1;
    ++OrderCnt();
    // The token is passed on after the lists and the counter are updated, since the next seat may
    // take from this seat's pile. Seat 4 writes 1, the human.
    game.order = NextSeat();
    go = nullptr;
  });
}

void ComputerSeat::SetDiscardedPos() {
  CatchAll([this] {
    PlayIfSoundOn(leavAS, volume);
    if (StartTheGame::startTheGame->gameState) SetDiscarded1::setDiscarded1->SetIt(OwnPile(), f.seat);
  });
}

void ComputerSeat::SetDiscardedPos1() {
  CatchAll([this] { SetDiscarded1::setDiscarded1->SetIt(PreviousPile(), PreviousSeat()); });
}

int ComputerSeat::NextSeat() const { return f.seat % 4 + 1; }

// No wrap is needed: seats 2 to 4 give 1 to 3.
int ComputerSeat::PreviousSeat() const { return f.seat - 1; }

// The member pointer is applied to the singleton on each call, so no list of an earlier
// StoneManager is held on to. The accessors below work alike and return references, so callers
// change the shared state directly.
StoneList& ComputerSeat::Rack() const { return (*StoneManager::stoneManager).*f.rack; }

StoneList& ComputerSeat::OwnPile() const { return (*StoneManager::stoneManager).*f.ownPile; }

StoneList& ComputerSeat::PreviousPile() const { return (*StoneManager::stoneManager).*f.previousPile; }

StoneList& ComputerSeat::NextComputerRack() const { return (*StoneManager::stoneManager).*f.nextComputerRack; }

bool& ComputerSeat::FirstPlay() const { return (*StartPlayer::startPlayer).*f.firstPlay; }

int& ComputerSeat::OrderCnt() const { return (*StartPlayer::startPlayer).*f.orderCnt; }

int& ComputerSeat::TakeAStoneCount() const { return (*StartPlayer::startPlayer).*f.takeAStone; }

bool& ComputerSeat::Finish() const { return (*StartPlayer::startPlayer).*f.finish; }
