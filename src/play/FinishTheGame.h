#pragma once
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/sequencing/Coroutine.h"
#include "platform/ui/Text.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/Sprite.h"

// A computer seat's finish, the end of a game, and the hand-result panel.
class FinishTheGame : public Component {
 public:
  static inline Ref<FinishTheGame> finishTheGame;

  Ref<GameObject> continueBtn, newAGameBtn;
  Ref<Text> player0NameTxt;
  Ref<Text> player1NameTxt, player1ScoreTxt, player2NameTxt, player2ScoreTxt, player3NameTxt, player3ScoreTxt,
      player4NameTxt, player4ScoreTxt;
  List<Ref<GameObject>> wpLstTop2D, wpLstBottom2D;
  List<Ref<Sprite>> FakeokStones;
  List<Ref<Sprite>> RedStones, YellowStones, BlueStones, BlackStones;
  Ref<GameObject> goIndicator;
  Ref<GameObject> avatar1, avatar2, avatar3, avatar4;
  Ref<GameObject> avatar0;
  Ref<ParticleSystem> confettiPs;
  StoneList ccLst;
  Ref<AudioSource> applauseAs;

 private:
  Ref<Sprite> sp;
  Ref<GameObject> wpGo;
  Ref<GameObject> go;
  std::string tag1;
  int cnt1 = 0;
  int indicatorName = 0;
  std::string indicatorTag;
  std::string finishStoneTag;
  int name1 = 0;
  int deductedCount = 0;

 public:
  bool cc = false;
  int awardWon = 0;

  void Awake() override;

  void StartIt();
  void FinishPlayer(Ref<GameObject> go1, int plyr);
  void FinishIt();
  Coroutine ConfettiPsEnumerator();

  void WriteResult(int p, Ref<GameObject> finishStone);
  void ShowFinishHand(int p, Ref<GameObject> finishStone);

 private:
  // Lays the stone in go into the row's first free slot; the 1 form leaves that slot blank.
  void TakeAWpLst2D(List<Ref<GameObject>>& row);
  void TakeAWpLst2D1(List<Ref<GameObject>>& row);
  // Shows the stone in go in picture slot wpGo.
  void ShowStone();
  // The picture of the stone in go, with tag1 as its colour; empty when there is none.
  Ref<Sprite> PictureOf();
};
