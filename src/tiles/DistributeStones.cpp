/*
 * Turns a finished deal into what the player sees. SetDistributeStones resets the seat markings,
 * shrinks the ready melds away and starts one Distribute coroutine per seat, timed by who deals.
 * After its wait, Distribute either starts Player1's layout or hides a computer hand at its seat.
 * The hands in StoneManager must be filled by the time those waits end.
 */
#include "tiles/DistributeStones.h"

#include <string>

#include "platform/core/Exceptions.h"
#include "platform/world/Renderer.h"
#include "play/StartTheGame.h"
#include "services/CatchAll.h"
#include "tiles/Player1.h"
#include "tiles/StoneManager.h"

void DistributeStones::Awake() { RegisterSingleton(distributeStones); }

void DistributeStones::SetDistributeStones() {
  CatchAll([this] {
    auto& sm = *StoneManager::stoneManager;
    // Checked before anything changes, like the set-up does: there is no schedule to show.
    const int dealer = StartTheGame::startTheGame->distributor;
    if (dealer < 1 || dealer > 4) throw ArgumentOutOfRangeException("no dealer seat " + std::to_string(dealer));

    const Ref<GameObject> plates[4] = {p1NameBg, p2NameBg, p3NameBg, p4NameBg};
    const Ref<GameObject> spots[4] = {wpDiscardedP1, wpDiscardedP2, wpDiscardedP3, wpDiscardedP4};
    for (int seat = 0; seat < 4; ++seat) {
      // All four seats go back to the unmarked look first; MarkOpener then changes one of them, so
      // the mark of an earlier hand does not linger. Calling it before this loop would lose the
      // mark.
      plates[seat]->GetComponent<Renderer>()->material = playerBgMt1;
      spots[seat]->GetComponent<Renderer>()->material = discardedRedMt;
    }

    // The favoured seat's melds never show: they wait at its seat, shrunk away.
    Ref<GameObject> winnerAnchor = AnchorOf(sm.winPlayer);
    for (StoneList* per : {&sm.readyPer1, &sm.readyPer2, &sm.readyPer3, &sm.readyPer4}) {
      for (auto& stone : *per) {
        const Vector3& at = winnerAnchor->transform.position;
        stone->transform.position = {at.x, at.y, 0.0f};
        stone->transform.eulerAngles = {0.0f, 0.0f, 0.0f};
        stone->transform.localScale = {0.0f, 0.0f, 0.0f};
      }
    }

    // The opener is the seat after the dealer, with 4 wrapping to 1. The delays, not the order of
    // the calls, decide which seat is handled first: with dealer 3, seat 2 waits 0.1 s, the
    // human's rack 0.5 s and the dealer 1.0 s.
    switch (dealer) {
      case 1:
        StartCoroutine(Distribute(2, &sm.player2istaka, 0.1f));
        StartCoroutine(Distribute(3, &sm.player3istaka, 0.1f));
        StartCoroutine(Distribute(4, &sm.player4istaka, 0.1f));
        StartCoroutine(Distribute(1, nullptr, 0.5f));
        MarkOpener(2);
        break;
      case 2:
        StartCoroutine(Distribute(3, &sm.player3istaka, 0.1f));
        StartCoroutine(Distribute(4, &sm.player4istaka, 0.1f));
        StartCoroutine(Distribute(1, nullptr, 0.5f));
        StartCoroutine(Distribute(2, &sm.player2istaka, 1.0f));
        MarkOpener(3);
        break;
      case 3:
        StartCoroutine(Distribute(4, &sm.player4istaka, 0.1f));
        StartCoroutine(Distribute(1, nullptr, 0.5f));
        StartCoroutine(Distribute(2, &sm.player2istaka, 0.1f));
        StartCoroutine(Distribute(3, &sm.player3istaka, 1.0f));
        MarkOpener(4);
        break;
      case 4:
        StartCoroutine(Distribute(1, nullptr, 0.5f));
        StartCoroutine(Distribute(2, &sm.player2istaka, 0.1f));
        StartCoroutine(Distribute(3, &sm.player3istaka, 0.1f));
        StartCoroutine(Distribute(4, &sm.player4istaka, 0.1f));
        MarkOpener(1);
        break;
    }

    // The human opens: lift the next pool stone so it is the one a touch finds.
    if (dealer == 4 && !sm.stones.Empty()) {
      // The stone stays in the pool list; only its depth changes, and go keeps a reference to it.
      go = sm.stones[0];
      go->transform.position.z = -0.2f;
    }
  });
}

Coroutine DistributeStones::Distribute(int p, Ref<StoneList> lst, float t) {
  co_await WaitSeconds(t);
  // Seat 1 comes with a null list, so it must take this branch; Player1 reads the human's hand
  // from StoneManager itself.
  if (p == 1) {
    CatchAll([] { Player1::player1->StartPlayer1(); });
  } else {
    HideAtSeat(lst, AnchorOf(p));
  }
}

void DistributeStones::HideAtSeat(Ref<StoneList> lst, Ref<GameObject> anchor) {
  for (int i = 0; i < lst->Count(); ++i) {
    // The wrapper sits inside the loop, so each stone has its own CatchAll instead of one shared
    // by the whole hand.
    CatchAll([&] {
      auto& stone = (*lst)[i];
      const Vector3& at = anchor->transform.position;
      stone->transform.position = {at.x, at.y, 0.0f};
      stone->transform.eulerAngles = {0.0f, 0.0f, 0.0f};
      stone->transform.localScale = {0.0f, 0.0f, 0.0f};
    });
  }
}

// The seat must be 1 to 4, because seat - 1 indexes both arrays unchecked.
void DistributeStones::MarkOpener(int seat) {
  const Ref<GameObject> plates[4] = {p1NameBg, p2NameBg, p3NameBg, p4NameBg};
  const Ref<GameObject> spots[4] = {wpDiscardedP1, wpDiscardedP2, wpDiscardedP3, wpDiscardedP4};
  plates[seat - 1]->GetComponent<Renderer>()->material = playerBgMt;
  spots[seat - 1]->GetComponent<Renderer>()->material = discardedGreenMt;
}

// Gives null for seat 1 and for numbers outside 2 to 4.
Ref<GameObject> DistributeStones::AnchorOf(int seat) const {
  switch (seat) {
    case 2:
      return player2Pos;
    case 3:
      return player3Pos;
    case 4:
      return player4Pos;
    default:
      return nullptr;
  }
}
