/*
 * Settles a computer seat's finish, closes a game that has reached its end and draws the finishing
 * hand as flat pictures. FinishPlayer scores the hand, gives the points to PlayManager, opens the
 * panel and, once the game is over, runs FinishIt for the award and the saved counters.
 * WriteResult fills in names, scores and avatars, then has ShowFinishHand match stones to picture
 * slots. ShowStone and PictureOf take their input from the shared fields go, wpGo and tag1, so
 * these must be set before each call.
 */
#include "play/FinishTheGame.h"

#include "menus/ButtonControl.h"
#include "menus/GameSound.h"
#include "menus/Language.h"
#include "menus/PanelControl.h"
#include "menus/PrefKeys.h"
#include "platform/core/NumberText.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Image.h"
#include "play/DragAndDrop.h"
#include "play/GoldManager.h"
#include "play/PlayManager.h"
#include "play/SaveStatistics.h"
#include "play/StartTheGame.h"
#include "services/AdmobManager.h"
#include "services/CatchAll.h"
#include "tiles/ColorControl.h"
#include "tiles/StoneManager.h"
#include "tiles/WayPoints.h"

void FinishTheGame::Awake() {
  RegisterSingleton(finishTheGame);
  CatchAll([this] { cc = false; });
}

void FinishTheGame::StartIt() {
  CatchAll([this] {
    continueBtn->SetActive(true);
    newAGameBtn->SetActive(false);
  });
}

// The four ready groups go to ColorControl as one list, which is emptied first so that stones of
// an earlier hand cannot count. The answer in cc, together with whether the finishing stone is an
// okey, decides the points.
void FinishTheGame::FinishPlayer(Ref<GameObject> go1, int plyr) {
  CatchAll([&] {
    auto& sm = *StoneManager::stoneManager;
    deductedCount = 0;
    ccLst.Clear();
    cc = false;
    ccLst.AddRange(sm.readyPer1);
    ccLst.AddRange(sm.readyPer2);
    ccLst.AddRange(sm.readyPer3);
    ccLst.AddRange(sm.readyPer4);
    cc = ColorControl::colorControl->ControlIt(ccLst);

    const int points = PlayManager::FinishPoints(go1->tag == "Ok", cc, sm.indicatorStone->tag);
    deductedCount = points;

    // Another seat number skips the scoring but still reaches the end-of-game check below. The
    // flags are false for the finishing seat alone: plyr 3 passes true, true, false, true.
    if (plyr >= 2 && plyr <= 4) {
      PlayManager::playManager->RemainingNumber(plyr != 1, plyr != 2, plyr != 3, plyr != 4, points);
      StartTheGame::startTheGame->StopPlay();
      PlayManager::playManager->winningPlayer();
      PanelControl::panelControl->OpenFinisPnl(plyr, go1);
    }

    if (PlayManager::playManager->isFinish()) {
      SaveStatistics::saveStatistics->SaveIt();
      FinishIt();
      if (StartTheGame::startTheGame->putAmount > 0) {
        // The stored gold is read after FinishIt has run, so an award credited there is kept. With
        // 1000 stored, an award of 400 and 50 transferred, 1450 is saved.
        const int gold = Preferences::GetInt(PrefKeys::kGoldCount) + StartTheGame::startTheGame->transferred;
        Preferences::SetInt(PrefKeys::kGoldCount, gold);
        GoldManager::goldManager->SetCnt(static_cast<float>(gold));
      }
    }
    AdmobManager::admobManager->RemoveBanner();
  });
}

// Needs standings with at least one entry, since the leader is read from the first. The list is
// emptied as the last step, so whatever reads the standings has to run before that.
void FinishTheGame::FinishIt() {
  CatchAll([this] {
    Preferences::SetInt(PrefKeys::kReturnTheGold, 0);
    auto& winning = PlayManager::playManager->winning;
    // The leader is told by seat: another seat may carry the human's name.
    if (winning[0].seat == 1) {
      // Four times the stake: a bet of 100 adds 400 to the stored gold.
      awardWon = 4 * Preferences::GetInt(PrefKeys::kBetAmount);
      Preferences::SetInt(PrefKeys::kGoldCount, Preferences::GetInt(PrefKeys::kGoldCount) + awardWon);
      auto& dnd = *DragAndDrop::dragAndDrop;
      const bool turkish = StoredLanguageIsTurkish();
      dnd.winTheGameBg->SetActive(turkish);
      dnd.putBrokenBg->SetActive(false);
      dnd.putBrokenBg1->SetActive(false);
      dnd.winTheGameBg1->SetActive(!turkish);
      PanelControl::panelControl->OpenWinPnl(awardWon);
      confettiPs->Play();
      StartCoroutine(ConfettiPsEnumerator());
      PlayIfSoundOn(applauseAs, 0.8f);
    }
    Preferences::SetInt(PrefKeys::kGameCount, Preferences::GetInt(PrefKeys::kGameCount) + 1);
    StartTheGame::startTheGame->StopPlay();
    continueBtn->SetActive(false);
    newAGameBtn->SetActive(true);
    PlayManager::playManager->winning.Clear();
  });
}

Coroutine FinishTheGame::ConfettiPsEnumerator() {
  co_await WaitSeconds(15.0f);
  // The effect may have ended by itself during the wait, so it is stopped and emptied only if it
  // still plays.
  if (confettiPs->isPlaying()) {
    confettiPs->Stop();
    confettiPs->Clear();
  }
}

namespace {
Ref<GameObject> FirstEmpty(const List<Ref<GameObject>>& row) {
  for (const auto& slot : row) {
    if (slot->tag == "Empty") return slot;
  }
  return nullptr;
}

int EmptyCount(const List<Ref<GameObject>>& row) {
  int n = 0;
  for (const auto& slot : row) {
    if (slot->tag == "Empty") ++n;
  }
  return n;
}

// The picture list must hold at least one entry, because the fallback is its first.
Ref<Sprite> AvatarPicture(int number) {
  auto& pictures = ButtonControl::buttonControl->spLst;
  // A stored number outside the list shows the first picture.
  if (number < 0 || number >= pictures.Count()) return pictures[0];
  return pictures[number];
}
}  // namespace

void FinishTheGame::WriteResult(int p, Ref<GameObject> finishStone) {
  CatchAll([&] {
    auto& winning = PlayManager::playManager->winning;
    if (winning.Count() > 2) {
      const Ref<Text> names[4] = {player1NameTxt, player2NameTxt, player3NameTxt, player4NameTxt};
      const Ref<Text> scores[4] = {player1ScoreTxt, player2ScoreTxt, player3ScoreTxt, player4ScoreTxt};
      const Ref<GameObject> avatars[4] = {avatar1, avatar2, avatar3, avatar4};
      for (int k = 0; k < 4; ++k) {
        names[k]->text = winning[k].name;
        scores[k]->text = std::to_string(winning[k].puan);
        avatars[k]->GetComponent<Image>()->sprite = AvatarPicture(winning[k].avartarName);
      }
    }
    // Seats count from 1 but the preference keys from 0, so seat 1 reads entry 0.
    if (p >= 1 && p <= 4) {
      player0NameTxt->text = Preferences::GetString(PrefKeys::kSeatName[p - 1]);
      avatar0->GetComponent<Image>()->sprite = AvatarPicture(Preferences::GetInt(PrefKeys::kPlayerAvatar[p - 1]));
    }
    ShowFinishHand(p, finishStone);
  });
}

void FinishTheGame::ShowFinishHand(int p, Ref<GameObject> finishStone) {
  CatchAll([&] {
    if (!finishStone) return;
    finishStoneTag = finishStone->tag;
    auto& sm = *StoneManager::stoneManager;
    // Both indicator fields must be set before the first stone is drawn, as PictureOf works out
    // the okey from them.
    indicatorName = NumberText::ParseInt32(sm.indicatorStone->name);
    indicatorTag = sm.indicatorStone->tag;

    if (p == 1) {
      // Copies one rack row slot by slot, keeping the human's own layout and gaps. A stone belongs
      // to a slot only if its x is exactly equal, so stones must rest on their slots. A slot
      // matched by no stone or by several is skipped.
      auto mirror = [this](const StoneList& rackRow, const StoneList& stones, List<Ref<GameObject>>& pictures) {
        for (int i = 0; i < rackRow.Count(); ++i) {
          if (rackRow[i]->tag != "Full") continue;
          cnt1 = 0;
          for (const auto& stone : stones) {
            if (stone->transform.position.x == rackRow[i]->transform.position.x) {
              ++cnt1;
              go = stone;
            }
          }
          // A picture row shorter than its rack row shows the slots it has.
          if (cnt1 != 1 || i >= pictures.Count()) continue;
          wpGo = pictures[i];
          ShowStone();
        }
      };
      mirror(WayPoints::wayPoints->wpTopList, sm.player1istakaTop, wpLstTop2D);
      mirror(WayPoints::wayPoints->wpBottomList, sm.player1istakaBottom, wpLstBottom2D);
    } else {
      for (StoneList* per : {&sm.readyPer1, &sm.readyPer2, &sm.readyPer3, &sm.readyPer4}) {
        if (per->Count() < 2) continue;
        cnt1 = EmptyCount(wpLstTop2D);
        // The top row is preferred while it keeps more than five free slots after the meld. With
        // 12 free, a meld of 3 gives 8 < 12 and goes on top; with 8 free, 8 < 8 fails and it goes
        // below.
        bool top = per->Count() + 5 < cnt1;
        // A meld the chosen row has no room for goes to the other row.
        if (EmptyCount(top ? wpLstTop2D : wpLstBottom2D) < per->Count()) top = !top;
        auto& row = top ? wpLstTop2D : wpLstBottom2D;
        for (const auto& stone : *per) {
          go = stone;
          TakeAWpLst2D(row);
        }
        // Uses up one more slot as a gap, so the next meld in this row stands apart.
        TakeAWpLst2D1(row);
      }
    }

    go = finishStone;
    // PictureOf is called directly here, without ShowStone, so the colour has to be set by hand.
    tag1 = finishStoneTag;
    goIndicator->GetComponent<Image>()->sprite = PictureOf();
    goIndicator->SetActive(true);
  });
}

void FinishTheGame::TakeAWpLst2D(List<Ref<GameObject>>& row) {
  CatchAll([&] {
    wpGo = FirstEmpty(row);
    // A full row leaves the stone unshown rather than reach past its list.
    if (wpGo) ShowStone();
  });
}

void FinishTheGame::TakeAWpLst2D1(List<Ref<GameObject>>& row) {
  CatchAll([&] {
    wpGo = FirstEmpty(row);
    // Only the tag changes: the slot gets no picture, yet FirstEmpty will pass over it.
    if (wpGo) wpGo->tag = "Full";
  });
}

void FinishTheGame::ShowStone() {
  wpGo->SetActive(true);
  wpGo->tag = "Full";
  // Reloaded for each stone, because PictureOf overwrites tag1 when it meets an okey.
  tag1 = go->tag;
  wpGo->GetComponent<Image>()->sprite = PictureOf();
}

// The okey is one above the indicator in the same colour, and 13 wraps to 1. With a Red 13
// indicator, a stone tagged Red and named 1 gets the fake okey picture, while one tagged Ok is
// looked up among the red pictures by its own number.
Ref<Sprite> FinishTheGame::PictureOf() {
  sp = nullptr;
  name1 = NumberText::ParseInt32(go->name);
  if (tag1 == "Ok") {
    // The okey shows its own face, in the indicator's colour.
    tag1 = indicatorTag;
  } else if (name1 == (indicatorName == 13 ? 1 : indicatorName + 1) && tag1 == indicatorTag) {
    // Plain stone with the okey's face: a fake okey.
    sp = FakeokStones[0];
    return sp;
  }
  const List<Ref<Sprite>>* colour = nullptr;
  if (tag1 == "Red") colour = &RedStones;
  if (tag1 == "Yellow") colour = &YellowStones;
  if (tag1 == "Blue") colour = &BlueStones;
  if (tag1 == "Black") colour = &BlackStones;
  if (colour == nullptr) return sp;
  for (const auto& picture : *colour) {
    if (NumberText::ParseInt32(picture->name) == name1) {
      sp = picture;
      break;
    }
  }
  return sp;
}
