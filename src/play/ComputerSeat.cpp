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
#include "play/SetDiscarded1.h"
#include "play/StartPlayer.h"
#include "play/StartTheGame.h"
#include "services/CatchAll.h"
#include "services/NotificationManager.h"
#include "tiles/PerControl.h"
#include "tiles/StoneManager.h"

ComputerSeat::ComputerSeat(Component& owner_, int seat_, ComputerSeatFields fields_)
    : owner(owner_), seat(seat_), f(fields_) {}

void ComputerSeat::Update() {
  CatchAll([this] {
    auto& game = *StartTheGame::startTheGame;
    if (game.gameState && game.order == seat) {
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
    if (StoneManager::stoneManager->stones.Empty()) {
      PanelControl::panelControl->OpenContinueOrNewGamePnl(seat);
      game.StopPlay();
      return;
    }
    if (FirstPlay()) {
      TakeAStone();
    } else {
      FirstPlay() = true;
      if (sp.GetCount(Rack(), seat) == 1) {
        PlayManager::playManager->RemainingNumberIndicator(seat, sp.tag1);
        NotificationManager::notificationManager->IndicatorShow(seat);
      }
      // The seat after the dealer opens with 15 stones.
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
    sp.rnd = Random::Int(0, 3);
    if (sm.winPlayer == seat) sp.rnd = 1;
    if (!previous.Empty() && previous[previous.Count() - 1]->tag == "Ok") sp.rnd = 2;
    if (sp.rnd != 2) {
      PoolDraw();
      return;
    }
    if (TakeAStoneCount() >= 3) {
      PoolDraw();
      return;
    }
    ++TakeAStoneCount();
    if (previous.Empty()) {
      PoolDraw();
      return;
    }
    f.goTake = previous[previous.Count() - 1];
    for (const auto& own : f.discardedLst) {
      // Never take back what this seat threw away.
      if (own->tag == f.goTake->tag && own->name == f.goTake->name) {
        PoolDraw();
        return;
      }
    }
    Rack().Add(f.goTake);
    previous.Remove(f.goTake);
    MoveToSeat();
    SetDiscardedPos1();
  });
}

void ComputerSeat::PoolDraw() {
  auto& pool = StoneManager::stoneManager->stones;
  f.goTake = pool[0];
  Rack().Add(f.goTake);
  pool.RemoveAt(0);
  StartTheGame::startTheGame->WriteStonesCountTxt();
  MoveToSeat();
}

void ComputerSeat::MoveToSeat() {
  Tweens::Move(f.goTake, f.pos->transform.position, 0.3f).OnComplete([this] { SetScale(); });
}

void ComputerSeat::SetScale() {
  CatchAll([this] { f.goTake->transform.localScale = {0.0f, 0.0f, 0.0f}; });
}

Coroutine ComputerSeat::ThrowDiscarded(float t) {
  co_await WaitSeconds(t);
  CatchAll([this] {
    auto& sp = *StartPlayer::startPlayer;
    auto& sm = *StoneManager::stoneManager;
    if (!sp.finishControl && sm.winPlayer == seat) {
      sp.finishControl = true;
      auto& per = *PerControl::perControl;
      sp.readyPer1 = sm.readyPer1.Empty() ? true : per.ControlIt(sm.readyPer1);
      sp.readyPer2 = sm.readyPer2.Empty() ? true : per.ControlIt(sm.readyPer2);
      sp.readyPer3 = sm.readyPer3.Empty() ? true : per.ControlIt(sm.readyPer3);
      sp.readyPer4 = sm.readyPer4.Empty() ? true : per.ControlIt(sm.readyPer4);
      if (sp.readyPer1 && sp.readyPer2 && sp.readyPer3 && sp.readyPer4) Finish() = true;
    }
    if (sp.rndFinish == OrderCnt() && Finish()) {
      if (StartTheGame::startTheGame->gameState) FinishTheGame::finishTheGame->FinishPlayer(Rack()[0], seat);
      return;
    }
    if (!Rack().Empty()) {
      f.go = Rack()[0];
      if (f.go->tag == "Ok") ChangeOkStone();
      ThrowDiscarded1();
    }
  });
}

void ComputerSeat::ChangeOkStone() {
  CatchAll([this] {
    if (StoneManager::stoneManager->winPlayer != seat) {
      for (const auto& stone : Rack()) {
        if (stone->tag != "Ok") {
          f.go = stone;
          break;
        }
      }
      return;
    }
    // The favoured seat passes the okey on to the next computer seat.
    StoneList& next = NextComputerRack();
    f.goPos = f.go->transform.position;
    for (const auto& stone : next) {
      if (stone->tag != "Ok") {
        f.go1 = stone;
        break;
      }
    }
    f.go1Pos = f.go1->transform.position;
    next.Remove(f.go1);
    Rack().Add(f.go1);
    next.Add(f.go);
    Rack().Remove(f.go);
    f.go1->transform.position = f.goPos;
    f.go->transform.position = f.go1Pos;
    f.go = f.go1;
  });
}

void ComputerSeat::ThrowDiscarded1() {
  CatchAll([this] {
    auto& game = *StartTheGame::startTheGame;
    if (!game.gameState) return;
    f.discardedLst.Add(f.go);
    OwnPile().Add(f.go);
    Rack().Remove(f.go);
    f.go->transform.eulerAngles = {0.0f, 0.0f, 0.0f};
    f.go->transform.localScale = {1.0f, 1.0f, 1.0f};
    Tweens::Move(f.go, f.ownSpot->transform.position, 0.2f).OnComplete([this] { SetDiscardedPos(); });
    if (seat == 4) {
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
    f.ownSpot->GetComponent<Renderer>()->material = f.discardedRedMt;
    f.nextSpot->GetComponent<Renderer>()->material = f.discardedGreenMt;
    f.nextPlate->GetComponent<Renderer>()->material = f.playerBgMt;
    f.ownPlate->GetComponent<Renderer>()->material = f.playerBgMt1;
    ++OrderCnt();
    game.order = NextSeat();
    f.go = nullptr;
  });
}

void ComputerSeat::SetDiscardedPos() {
  CatchAll([this] {
    PlayIfSoundOn(f.leavAS, f.volume);
    if (StartTheGame::startTheGame->gameState) SetDiscarded1::setDiscarded1->SetIt(OwnPile(), seat);
  });
}

void ComputerSeat::SetDiscardedPos1() {
  CatchAll([this] { SetDiscarded1::setDiscarded1->SetIt(PreviousPile(), PreviousSeat()); });
}

int ComputerSeat::NextSeat() const { return seat % 4 + 1; }

int ComputerSeat::PreviousSeat() const { return seat - 1; }

StoneList& ComputerSeat::Rack() const {
  auto& sm = *StoneManager::stoneManager;
  return seat == 2 ? sm.player2istaka : seat == 3 ? sm.player3istaka : sm.player4istaka;
}

StoneList& ComputerSeat::OwnPile() const {
  auto& sm = *StoneManager::stoneManager;
  return seat == 2 ? sm.player2Discarded : seat == 3 ? sm.player3Discarded : sm.player4Discarded;
}

StoneList& ComputerSeat::PreviousPile() const {
  auto& sm = *StoneManager::stoneManager;
  return seat == 2 ? sm.player1Discarded : seat == 3 ? sm.player2Discarded : sm.player3Discarded;
}

StoneList& ComputerSeat::NextComputerRack() const {
  auto& sm = *StoneManager::stoneManager;
  return seat == 2 ? sm.player3istaka : seat == 3 ? sm.player4istaka : sm.player2istaka;
}

bool& ComputerSeat::FirstPlay() const {
  auto& sp = *StartPlayer::startPlayer;
  return seat == 2 ? sp.firstPlayP2 : seat == 3 ? sp.firstPlayP3 : sp.firstPlayP4;
}

int& ComputerSeat::OrderCnt() const {
  auto& sp = *StartPlayer::startPlayer;
  return seat == 2 ? sp.orderCntP2 : seat == 3 ? sp.orderCntP3 : sp.orderCntP4;
}

int& ComputerSeat::TakeAStoneCount() const {
  auto& sp = *StartPlayer::startPlayer;
  return seat == 2 ? sp.takeAStoneP2 : seat == 3 ? sp.takeAStoneP3 : sp.takeAStoneP4;
}

bool& ComputerSeat::Finish() const {
  auto& sp = *StartPlayer::startPlayer;
  return seat == 2 ? sp.finishP2 : seat == 3 ? sp.finishP3 : sp.finishP4;
}
