#pragma once
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"
#include "platform/sequencing/Coroutine.h"
#include "platform/world/Input.h"
#include "platform/world/Material.h"
#include "platform/world/ParticleSystem.h"

// The human's hand at seat 1, played by touch: lift, drag and drop stones, draw, discard,
// show the indicator, the table's 3D buttons, the finish, going for doubles, the extra okey
// and the suggestions that follow a discard attempt.
class DragAndDrop : public Component {
 public:
  static inline Ref<DragAndDrop> dragAndDrop;

  // scene
  Ref<GameObject> indicatorGo;
  Ref<GameObject> wpDiscardedP1;
  Ref<GameObject> wpDiscardedP4;
  Ref<GameObject> p1NameBg, p2NameBg;
  Ref<GameObject> wpDiscardedP2;
  Ref<Material> playerBgMt, playerBgMt1;
  Ref<Material> discardedGreenMt, discardedRedMt;
  Ref<GameObject> stonesOn, discardedP4On;
  Ref<ParticleSystem> firePs1, firePs2;
  Ref<AudioSource> liftAS, leavAS, buttonAS;
  Ref<GameObject> putBrokenBg, winTheGameBg, putBrokenBg1, winTheGameBg1;
  float volume = 0.8f;

 private:
  StoneList p1Stones;
  StoneList per1;
  StoneList colorLst;
  StoneList per2;

 public:
  Ref<GameObject> bellSp;

 private:
  Touch touch;
  Vector3 offset;
  Ref<Transform> toDrag;
  Vector3 v3;
  Vector3 wpEmptyPos;
  Vector3 pos;
  float dist = 0.0f;
  bool dragging = false;
  Ref<GameObject> go;
  Ref<GameObject> touchGo;
  Ref<GameObject> goFind1;
  Ref<GameObject> wpGo;
  Ref<GameObject> btnGo;
  Ref<GameObject> goDiscarded;
  float touchPosX = 0.0f, touchPosY = 0.0f, touchPosZ = 0.0f;
  int cnt = 0;
  int totalCnt = 0;
  int a = 0;
  int indexStart = 0, indexEnd = 0, indexNext = 0;
  bool indicator = false;
  float leaveX = 0.0f;
  bool perChck1 = false, perTop = false, perBottom = false;
  int addTopOrBottom = 0;
  int deductedCount = 0;
  bool chanceTag = false;
  bool takeOrPull = false;
  float topPosLeftX = 0.0f, topPosRightX = 0.0f, topPosY = 0.0f, bottomPosLeftX = 0.0f, bottomPosRightX = 0.0f;
  bool cntDiscarded = false, cntStone = false, cntTop = false, cntBottom = false;
  float t = 0.0f;
  bool extOk = false, giveExtOk = false;
  int name1 = 0;
  std::string txt;

 public:
  bool goTwin = false;
  float leftX = 0.0f, leftY = 0.0f, rightX = 0.0f, rightY = 0.0f;

 private:
  float z1 = 0.0f;
  int indicatorName = 0;
  std::string indicatorTag;
  bool fakeOk = false;
  int otherCnt = 0;

 public:
  void Awake() override;
  void Update() override;

  void StartDragAndDrop();
  // Ends the hand the human won.
  void Finish();
  // Lays discard piles open while going for doubles: all four with p, else seat plyr's.
  void GoToTwin(bool p, int plyr);
  // Grants the extra okey for this hand; the next rack stone touched is exchanged for it.
  void GiveExtraOk();
  void GiveExtraOk1();

 private:
  // touch
  void KeepIt();
  void PressButton(float t);
  void DragIt();
  void ShowIndicator();
  void LeaveIt();
  void LeaveItTop();
  void LeaveItBottom();
  void LeaveItDiscarded();
  void LeaveItDiscarded1();
  void GetCount();
  void SetRot();
  void SwipeRight(StoneList& wpLst, StoneList& playerLst);
  void SwipeLeft(StoneList& wpLst, StoneList& playerLst);
  // Every rack stone to a whole x, t seconds from now.
  Coroutine SnapIt(float t);
  void Snap();
  // Only the human's own rack stones, the pool's raised top and seat 4's top can be lifted.
  bool Liftable(const Ref<GameObject>& stone) const;
  // The stone lies in the pool or on top of a discard pile.
  bool OnAPile(const Ref<GameObject>& stone) const;
  // The handled stone back to its slot, or to where it was lifted at depth z.
  void GoBack(float z);
  void MoveAndSnap(Vector3 to);
  void LeaveItRow(StoneList& rowLst, StoneList& otherLst, StoneList& wpLst, bool top);
  // Among the taken slots a shift from the drop would move along, one has its stone still on the
  // way to it, or a stone on it that is still moving.
  bool ShiftMeetsASlide(const StoneList& wpLst, const StoneList& rowLst, bool right) const;
  std::string TakenStoneName() const;

  // finish
  void LeaveItIndicator();
  void FinishTwin();
  // The row passes when every stone it lists lies, on a slot of its own, in a group that passes.
  bool ScanRow(const StoneList& rowLst, const StoneList& wpLst);
  void FinishSerial();
  void PayThePot();
  void OpenWinPanel();
  void GoToTwinButton();
  void LayOpen(StoneList& pile, bool right);
  Coroutine FireEnumerator();
  Coroutine FinishEnum();

  // extra okey
  void WachtAdsForExtraOk();
  // The extra okey to the place its exchanged stone left, fixed when the exchange was made; it
  // sets out once the exchanged stone has reached the pile.
  void GiveExtraOkSetPos(Vector3 to);

  // suggestions
  void SuggestionSchedule();
  Coroutine enumerator();
  // On Android: true while at least one of the maker's other apps is not installed.
  bool IsPackageInstalled();
};
