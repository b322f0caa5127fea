/*
 * Creates the objects for turn handling, the three computer seats, statistics and the result
 * panel, and fills their fields from the layout. The templates and helpers at the top build the
 * repeated pieces, and WireSeatComponents calls them in one pass, seats first and panel last. The
 * panel's buttons, labels and avatars are made under layout.finishPnl, while slots, plates and
 * discard spots are only referenced, so the layout has to be filled in beforehand.
 */
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/PictureKeys.h"
#include "play/FinishTheGame.h"
#include "play/PlayManager.h"
#include "play/Player2.h"
#include "play/Player3.h"
#include "play/Player4.h"
#include "play/SaveStatistics.h"
#include "play/SetDiscarded1.h"
#include "play/SetGameFast.h"
#include "play/SetNumberOfStart.h"
#include "play/StartPlayer.h"
#include "play/StartTheGame.h"
#include "scenes/SceneObjects.h"
#include "scenes/TableLayout.h"

namespace {

using namespace SceneLooks;

// Layout of the result panel's own controls and labels, canvas units from the panel's centre.
constexpr Vector2 kContinueButton{-200.0f, -380.0f};
constexpr Vector2 kNewGameButton{200.0f, -380.0f};
constexpr Vector2 kButtonSize{320.0f, 90.0f};
constexpr Vector2 kFinisherName{0.0f, 380.0f};
constexpr Vector2 kFinisherAvatar{-260.0f, 380.0f};
constexpr float kStandingsTop = 280.0f;
// Rows go downwards by this step from kStandingsTop, which puts the four standings at y = 280,
// 200, 120 and 40.
constexpr float kStandingsStep = 80.0f;
constexpr Vector2 kLabelSize{420.0f, 60.0f};
constexpr Vector2 kAvatarSize{70.0f, 70.0f};
constexpr float kDiscardVolume = 0.8f;

// The order must match the faces array in WireSeatComponents, because both are read with the same
// index.
const char* const kColours[4] = {"Red", "Yellow", "Blue", "Black"};

Ref<GameObject> MakeAvatar(Scene& scene, const std::string& name, Ref<GameObject> parent, Vector2 center) {
  auto o = MakeUI(scene, name, parent, center, kAvatarSize);
  // The picture is decoration, so it is kept from catching presses meant for controls near or
  // beneath it.
  o->AddComponent<Image>()->raycastTarget = false;
  return o;
}

// Its caption is a fixed text in the player's language, written at the table's creation.
Ref<GameObject> MakeButton(Scene& scene, const std::string& name, Ref<GameObject> parent, Vector2 center,
                           const std::string& labelName) {
  auto o = MakeUI(scene, name, parent, center, kButtonSize);
  o->AddComponent<Image>()->color = kButtonColour;
  o->AddComponent<Button>();
  // The caption is a child of the button, centred and of equal size, so it moves and hides
  // together with it.
  MakeLabel(scene, labelName, o, {0.0f, 0.0f}, kButtonSize);
  return o;
}

// A computer seat with what the three share: the turn highlights and the discard sound.
template <class Seat>
Ref<Seat> MakeSeat(Scene& scene, const std::string& name, const TableLayout& layout, Ref<AudioClip> discardClip) {
  auto object = scene.CreateObject(name);
  auto seat = object->AddComponent<Seat>();
  // Seat is a template parameter because the seat classes are separate types. Each one must offer
  // leavAS and volume, and be accepted by WireTurnLooks.
  WireTurnLooks(*seat, layout);
  auto discardSound = object->AddComponent<AudioSource>();
  discardSound->clip = discardClip;
  seat->leavAS = discardSound;
  seat->volume = kDiscardVolume;
  return seat;
}

}  // namespace

void WireSeatComponents(Scene& scene, TableLayout& layout) {
  auto turns = scene.CreateObject("StartPlayer");
  turns->AddComponent<StartPlayer>();
  turns->AddComponent<SetGameFast>();
  turns->AddComponent<SetNumberOfStart>();

  // One clip serves all three computer seats, while MakeSeat gives each its own AudioSource to
  // play it through.
  auto leavClip = scene.CreateClip("leav");
  const auto& plates = layout.namePlates;
  const auto& spots = layout.discardSpots;

  // A computer seat gets its own name plate and discard spot plus those of the seat that follows
  // it. The arrays count from zero, so seat 2 takes index 1 for itself and index 2 for seat 3.
  auto p2 = MakeSeat<Player2>(scene, "Player2", layout, leavClip);
  p2->p2NameBg = plates[1];
  p2->p3NameBg = plates[2];
  p2->wpDiscardedP2 = spots[1];
  p2->wpDiscardedP3 = spots[2];
  p2->player2Pos = layout.seatAnchors[1];

  auto p3 = MakeSeat<Player3>(scene, "Player3", layout, leavClip);
  p3->wpDiscardedP3 = spots[2];
  p3->p3NameBg = plates[2];
  p3->p4NameBg = plates[3];
  p3->wpDiscardedP4 = spots[3];
  p3->player3Pos = layout.seatAnchors[2];

  // The last seat wraps round: its own entries are at index 3, and the next seat is seat 1 at
  // index 0.
  auto p4 = MakeSeat<Player4>(scene, "Player4", layout, leavClip);
  p4->wpDiscardedP4 = spots[3];
  p4->p4NameBg = plates[3];
  p4->p1NameBg = plates[0];
  p4->wpDiscardedP1 = spots[0];
  p4->player4Pos = layout.seatAnchors[3];
  // The same covers the tile store and the human's draw switch on.
  p4->stonesOn = layout.stonesCover;
  p4->discardedP4On = layout.discardP4Cover;

  scene.CreateObject("SetDiscarded1")->AddComponent<SetDiscarded1>();
  scene.CreateObject("PlayManager")->AddComponent<PlayManager>();
  scene.CreateObject("SaveStatistics")->AddComponent<SaveStatistics>();

  auto finishObject = scene.CreateObject("FinishTheGame");
  auto finish = finishObject->AddComponent<FinishTheGame>();
  auto panel = layout.finishPnl;
  // MakeButton has already added the Button component, which is why the handler below can be
  // attached straight after this call.
  finish->continueBtn = MakeButton(scene, "continueBtn", panel, kContinueButton, "finishContinueBtnTxt");
  // The next hand; the game's component is made after this step, so it is looked up at the press.
  finish->continueBtn->GetComponent<Button>()->onClick = [] { StartTheGame::startTheGame->StartContinueGame(); };
  finish->newAGameBtn = MakeButton(scene, "newAGameBtn", panel, kNewGameButton, "finishNewAGameBtnTxt");
  // Bound by the menu buttons' step.
  finish->newAGameBtn->SetActive(false);

  // The finisher's name and avatar carry number 0 and sit above the standings, at y = 380. They
  // are separate from the four numbered rows filled by the loop below.
  finish->player0NameTxt = MakeLabel(scene, "player0NameTxt", panel, kFinisherName, kLabelSize);
  finish->avatar0 = MakeAvatar(scene, "avatar0", panel, kFinisherAvatar);
  // These pointer arrays let the loop assign the numbered fields. All three must keep the same
  // order, or a row would mix one player's name with another's score or avatar.
  Ref<Text>* names[4] = {&finish->player1NameTxt, &finish->player2NameTxt, &finish->player3NameTxt,
                         &finish->player4NameTxt};
  Ref<Text>* scores[4] = {&finish->player1ScoreTxt, &finish->player2ScoreTxt, &finish->player3ScoreTxt,
                          &finish->player4ScoreTxt};
  Ref<GameObject>* avatars[4] = {&finish->avatar1, &finish->avatar2, &finish->avatar3, &finish->avatar4};
  for (int k = 0; k < 4; ++k) {
    // Object names count from 1 while k counts from 0. With k = 2 the row becomes avatar3,
    // player3NameTxt and player3ScoreTxt, all at y = 280 - 80 * 2 = 120.
    const std::string n = std::to_string(k + 1);
    const float y = kStandingsTop - kStandingsStep * static_cast<float>(k);
    *avatars[k] = MakeAvatar(scene, "avatar" + n, panel, {-300.0f, y});
    *names[k] = MakeLabel(scene, "player" + n + "NameTxt", panel, {0.0f, y}, kLabelSize);
    *scores[k] = MakeLabel(scene, "player" + n + "ScoreTxt", panel, {320.0f, y}, kLabelSize);
  }

  finish->wpLstTop2D = layout.finishTopSlots;
  finish->wpLstBottom2D = layout.finishBottomSlots;
  finish->goIndicator = layout.finishIndicator;
  finish->FakeokStones.Add(scene.CreateSprite("FakeOk", PictureKeys::fakeOkStone));
  // The lists stand in the order of kColours. Reordering only one of the two would put a colour's
  // pictures in the wrong list.
  List<Ref<Sprite>>* faces[4] = {&finish->RedStones, &finish->YellowStones, &finish->BlueStones, &finish->BlackStones};
  for (int c = 0; c < 4; ++c) {
    // Numbers are added in ascending order, so this loop puts number n at n - 1 places after its
    // first entry. For c = 1 and number = 13 the sprite is named "13" and uses the picture key for
    // Yellow 13. The name leaves out the colour, so only the list tells equal numbers apart.
    for (int number = 1; number <= 13; ++number)
      faces[c]->Add(scene.CreateSprite(std::to_string(number), PictureKeys::Stone(kColours[c], number)));
  }

  // The confetti has no parent, so it does not depend on the result panel. Its emitter box is as
  // wide as this object, 1920 units, and sends pieces downwards.
  auto confetti = MakeUI(scene, "confettiPs", nullptr, {0.0f, 540.0f}, {1920.0f, 10.0f});
  finish->confettiPs = confetti->AddComponent<ParticleSystem>();
  auto& emitter = finish->confettiPs->emitter;
  emitter.shape = ParticleEmitter::Shape::Box;
  emitter.boxSize = {1920.0f, 10.0f, 0.0f};
  emitter.direction = {0.0f, -1.0f, 0.0f};
  emitter.startColors = {Color(0.95f, 0.3f, 0.3f), Color(0.95f, 0.85f, 0.2f), Color(0.3f, 0.6f, 0.95f),
                         Color(0.4f, 0.9f, 0.4f)};
  emitter.startSize = 14.0f;
  // Lifetime and rate together set the load: 120 pieces a second living 4 seconds means about 480
  // alive at once. At the base speed of 260 a piece covers about 1040 units before it disappears.
  emitter.startLifetime = 4.0f;
  emitter.startSpeed = 260.0f;
  emitter.speedSpread = 80.0f;
  emitter.rateOverTime = 120.0f;
  emitter.duration = 5.0f;
  emitter.looping = true;

  // The applause source sits on the same object as FinishTheGame, which receives a reference to it
  // below.
  auto applause = finishObject->AddComponent<AudioSource>();
  applause->clip = scene.CreateClip("applause");
  applause->clip->length = 4.0f;
  finish->applauseAs = applause;
}
