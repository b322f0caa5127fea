/*
 * Builds the table's world objects, markers, materials, result panel and menu row, and stores in
 * TableLayout the references that later wiring steps read. BuildTableObjects is the entry point:
 * it makes the camera, table, stones, slots, seats and 3D buttons through the small Make helpers,
 * then ends with BuildGameObjects for score plates, avatars, menu buttons and canvas labels.
 * Nothing here handles a click; the objects only get their components, tags and colliders. The
 * layout has to be filled before the wiring functions run, because they take its entries as they
 * are.
 */
#include <cmath>

#include "menus/SetSystemLanguage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/Animator.h"
#include "platform/world/Camera.h"
#include "platform/world/Renderer.h"
#include "platform/world/SpriteRenderer.h"
#include "scenes/SceneObjects.h"
#include "scenes/TableLayout.h"

using namespace TableGeometry;

namespace {

// The order matters: list / 2 picks the colour, so lists 0 and 1 are both Red, 2 and 3 Yellow, 4
// and 5 Blue, 6 and 7 Black.
const char* const kColours[4] = {"Red", "Yellow", "Blue", "Black"};

// A stone starts on the pool spot, turned half a circle about y. Name, tag and face are separate
// on purpose: the seven of red is named "7", tagged "Red" and shows the face "Red 7". The collider
// has the same size as the look, so what is seen is what a ray hits.
Ref<GameObject> MakeStone(Scene& scene, const std::string& name, const std::string& tag, const std::string& face) {
  auto stone = scene.CreateObject(name, tag);
  stone->transform.position = kPoolSpot;
  stone->transform.eulerAngles = {0.0f, 180.0f, 0.0f};
  stone->look = Look{Look::Kind::Stone, face, Color::White(), kStoneWidth, kStoneHeight, kStoneDepth};
  stone->collider = BoxCollider{{0.0f, 0.0f, 0.0f}, {kStoneWidth, kStoneHeight, kStoneDepth}};
  return stone;
}

// A marker has no look and no collider, so it only carries a name, a tag and a position for other
// code to use.
Ref<GameObject> MakeMarker(Scene& scene, const std::string& name, const std::string& tag, Vector3 position) {
  auto o = scene.CreateObject(name, tag);
  o->transform.position = position;
  return o;
}

Ref<GameObject> MakeQuad(Scene& scene, const std::string& name, const std::string& face, Vector3 position, float width,
                         float height, Color color = Color::White()) {
  auto o = scene.CreateObject(name);
  o->transform.position = position;
  o->look = Look{Look::Kind::Quad, face, color, width, height, 0.0f};
  return o;
}

// The tag serves as the object's name too, so two buttons made with one tag start with equal
// names. Look and collider share the size 1.5 x 1 x 0.3; change both together or the touch area
// drifts from the picture.
Ref<GameObject> MakeButton3D(Scene& scene, const std::string& tag, const std::string& face, Vector3 position) {
  auto o = scene.CreateObject(tag, tag);
  o->transform.position = position;
  o->look = Look{Look::Kind::Box, face, Color::White(), 1.5f, 1.0f, 0.3f};
  o->collider = BoxCollider{{0.0f, 0.0f, 0.0f}, {1.5f, 1.0f, 0.3f}};
  return o;
}

// Where a world point lies on the 16:9 canvas, so a label sits over its world object.
Vector2 OnCanvas(Vector3 world) {
  // Perspective projection for a camera that looks straight along +z, without rotation. The
  // point's depth gives half the visible height, the aspect ratio gives half the width, and the
  // offset from the camera is scaled to canvas units. With a 60 degree view and depth 10, half the
  // height is about 5.77 and half the width about 10.26, so a point 5.13 to the right lands at x =
  // 480 on a 1920 canvas. The depth must be above zero, since it ends up as a divisor.
  float depth = world.z - kCameraPosition.z;
  float halfHeight = depth * std::tan(kCameraFieldOfView * 0.5f * 3.14159265f / 180.0f);
  float halfWidth = halfHeight * Canvas::referenceWidth / Canvas::referenceHeight;
  return {(world.x - kCameraPosition.x) / halfWidth * Canvas::referenceWidth * 0.5f,
          (world.y - kCameraPosition.y) / halfHeight * Canvas::referenceHeight * 0.5f};
}

Ref<GameObject> CanvasLabel(Scene& scene, const std::string& name, Vector2 center, Vector2 size, float fontSize,
                            Color color = SceneLooks::kLabelColour) {
  auto label = MakeLabel(scene, name, nullptr, center, size);
  label->color = color;
  label->fontSize = fontSize;
  return label->gameObject;
}

// The labels made here are canvas objects placed over world objects by OnCanvas. That position is
// worked out once, from the camera constants, so a label does not follow if its plate or the
// camera moves afterwards.
void BuildGameObjects(Scene& scene, TableLayout& layout) {
  for (int seat = 0; seat < 4; ++seat) {
    std::string n = std::to_string(seat + 1);
    // Each plate has its own material: its colour shows the seat's standing.
    auto plate =
        MakeQuad(scene, "p" + n + "PuanBg", "scorePlate", kScorePlate[seat], kScorePlateWidth, kScorePlateHeight);
    plate->AddComponent<Renderer>()->material = scene.CreateMaterial("p" + n + "PuanMt", Color::White());
    layout.scorePlates[static_cast<std::size_t>(seat)] = plate;
    layout.scoreLabels[static_cast<std::size_t>(seat)] =
        CanvasLabel(scene, "p" + n + "PuanTxt1", OnCanvas(kScorePlate[seat]), {120.0f, 40.0f}, 30.0f);
    layout.nameLabels[static_cast<std::size_t>(seat)] =
        CanvasLabel(scene, "p" + n + "NameTxt", OnCanvas(kNamePlate[seat]), {180.0f, 40.0f}, 28.0f);

    // The avatar gets a renderer with a size and an Animator, but neither a sprite nor a
    // controller yet; seat 0 is "p1AvatarAnim".
    auto avatar = scene.CreateObject("p" + n + "AvatarAnim");
    avatar->transform.position = kAvatar[seat];
    avatar->AddComponent<SpriteRenderer>()->size = {kAvatarSize, kAvatarSize};
    avatar->AddComponent<Animator>();
    layout.avatars[static_cast<std::size_t>(seat)] = avatar;
  }

  // The menu's buttons, before the panels so that every panel covers them; the new-game and
  // deal-again buttons carry their badges at the top right.
  Ref<GameObject>* menu[5] = {&layout.startNewGameBtn, &layout.reDistributionAgainBtn, &layout.settingsBtn1,
                              &layout.soundBtn, &layout.otherOurGamesBtn};
  const char* menuNames[5] = {"startNewGameBtn", "menuReDistributionAgainBtn", "settingsBtn1", "soundBtn",
                              "otherOurGamesBtn"};
  // Symbols, not words: the buttons read the same in both languages.
  const char* menuSymbols[5] = {"\u271A", "\u21BB", "\u2699", "", "\u2605"};
  for (int i = 0; i < 5; ++i) {
    auto button = MakeUI(scene, menuNames[i], nullptr, {kMenuFirstX + kMenuStep * static_cast<float>(i), kMenuRowY},
                         {kMenuButtonSize, kMenuButtonSize});
    button->AddComponent<Image>()->color = SceneLooks::kButtonColour;
    button->AddComponent<Button>();
    // The menu row stays in reach over the host's panels.
    Canvas::KeepReachable(*button);
    // An empty string marks a button without a symbol. Only the sound button has one, because it
    // shows a picture instead.
    if (*menuSymbols[i]) {
      MakeLabel(scene, std::string(menuNames[i]) + "Symbol", button, {0.0f, 0.0f}, {kMenuButtonSize, kMenuButtonSize},
                menuSymbols[i])
          ->fontSize = 52.0f;
    }
    *menu[i] = button;
  }
  // White leaves the sound picture in its own colours; the button tint set in the loop would
  // colour it. The sprite itself is put in by WireMenuComponents.
  layout.soundBtn->GetComponent<Image>()->color = Color::White();
  layout.startNewGameBadge =
      MakeUI(scene, "startNewGameNumberBg", layout.startNewGameBtn, {kBadgeOffset, kBadgeOffset}, {28.0f, 28.0f});
  // A badge lies on the corner of its button, so it must not catch the touch meant for the button
  // beneath it.
  layout.startNewGameBadge->AddComponent<Image>()->raycastTarget = false;
  layout.reDistributionAgainBadge = MakeUI(scene, "reDistributionAgainNumberBg", layout.reDistributionAgainBtn,
                                           {kBadgeOffset, kBadgeOffset}, {28.0f, 28.0f});
  layout.reDistributionAgainBadge->AddComponent<Image>()->raycastTarget = false;

  layout.stonesCountLabel = CanvasLabel(scene, "StonesCountTxt", OnCanvas(kStonesCountSpot), {100.0f, 40.0f}, 30.0f);
  layout.bowlLabel =
      CanvasLabel(scene, "bowlsTxt", OnCanvas(kBowlSpot), {140.0f, 44.0f}, 34.0f, SceneLooks::kPotColour);
}

}  // namespace

// Fills the layout from top to bottom, and some steps lean on earlier ones: the table takes the
// first background material, and the seats take the name plate and discard materials. Call it once
// per scene, before the wiring functions, which read these entries without checking them.
void BuildTableObjects(Scene& scene, TableLayout& layout) {
  // First of all, so the first run's default names are in the device's language.
  scene.CreateObject("SetSystemLanguage")->AddComponent<SetSystemLanguage>();

  layout.camera = scene.CreateObject("Main Camera", "MainCamera");
  layout.camera->transform.position = kCameraPosition;
  layout.camera->AddComponent<Camera>()->fieldOfView = kCameraFieldOfView;

  layout.table =
      MakeQuad(scene, "table", "table", kTablePosition, kTableWidth, kTableHeight, Color(0.05f, 0.35f, 0.2f));
  const Color backgrounds[kBackgrounds] = {
      {0.05f, 0.35f, 0.2f}, {0.08f, 0.22f, 0.45f}, {0.45f, 0.1f, 0.12f}, {0.3f, 0.12f, 0.4f}, {0.4f, 0.26f, 0.1f},
      {0.1f, 0.36f, 0.38f}, {0.2f, 0.2f, 0.22f},   {0.12f, 0.4f, 0.1f},  {0.5f, 0.3f, 0.35f}, {0.05f, 0.12f, 0.25f}};
  // Index k counts from 0 but the material names count from 1, so backgrounds[0] is
  // "background1Mt". The settings page numbers its background toggles the same way.
  for (int k = 0; k < kBackgrounds; ++k)
    layout.backgrounds[static_cast<std::size_t>(k)] =
        scene.CreateMaterial("background" + std::to_string(k + 1) + "Mt", backgrounds[k]);
  layout.table->AddComponent<Renderer>()->material = layout.backgrounds[0];
  // The rack sits at z 0.4, behind the slots at z 0, so that stones on the slots are drawn in
  // front of it. Its y is the middle between the two slot rows.
  MakeQuad(scene, "rack", "rack", {0.0f, (kTopRowY + kBottomRowY) * 0.5f, 0.4f}, kSlotsPerRow + 1.0f, 3.3f,
           Color(0.55f, 0.33f, 0.16f));

  // The 106 stones: eight one-copy colour lists of 1 to 13, then the two fake okeys.
  for (int list = 0; list < 8; ++list) {
    const std::string colour = kColours[list / 2];
    for (int number = 1; number <= 13; ++number)
      layout.masterLists[static_cast<std::size_t>(list)].Add(
          MakeStone(scene, std::to_string(number), colour, colour + " " + std::to_string(number)));
  }
  // Both fake okeys share name, tag and face, so only their place in the list tells them apart.
  // With 8 x 13 = 104 numbered stones they make up the 106.
  for (int i = 0; i < 2; ++i) layout.fakeOks.Add(MakeStone(scene, "FakeOk", "FakeOk", "FakeOk"));
  layout.extraOk = MakeStone(scene, "ExtraOk", "Ok", "ExtraOk");
  // MakeStone has put this stone on the pool spot like the others; it is moved up to y 15 so that
  // it does not lie among them.
  layout.extraOk->transform.position = {0.0f, 15.0f, 0.0f};

  layout.poolSpot = MakeMarker(scene, "wpStones", "Untagged", kPoolSpot);
  layout.indicatorSpot = MakeMarker(scene, "WpindicatorStone", "Untagged", kIndicatorSpot);

  // The covers stand just in front of what they cover, so a ray hits them first.
  layout.stonesCover = MakeQuad(scene, "stonesOn", "cover", kPoolSpot - Vector3{0.0f, 0.0f, 0.6f}, 1.2f, 1.6f,
                                Color(1.0f, 1.0f, 1.0f, 0.0f));
  // The cover's colour has alpha 0, so the cover can't be seen and the collider is what makes it
  // work. It is as wide and high as the quad but only 0.1 deep.
  layout.stonesCover->collider = BoxCollider{{}, {1.2f, 1.6f, 0.1f}};
  layout.discardP4Cover = MakeQuad(scene, "discardedP4On", "cover", kDiscardSpot[3] - Vector3{0.0f, 0.0f, 0.6f}, 1.2f,
                                   1.6f, Color(1.0f, 1.0f, 1.0f, 0.0f));
  layout.discardP4Cover->collider = BoxCollider{{}, {1.2f, 1.6f, 0.1f}};

  // Separators are made in advance and all parked on one spot; the two lists keep those of the
  // store apart from those of the rack.
  for (int i = 0; i < kStoreSeparators; ++i)
    layout.storeSeparators.Add(MakeMarker(scene, "Separator", "Empty", kSeparatorPark));
  for (int i = 0; i < kRackSeparators; ++i)
    layout.rackSeparators.Add(MakeMarker(scene, "RackSeparator", "Empty", kSeparatorPark));

  // Slots are one world unit apart, and index i is the same column in both rows, so topSlots[i]
  // lies straight above bottomSlots[i]. Each starts with the tag "Empty".
  for (int i = 0; i < kSlotsPerRow; ++i) {
    float x = kFirstSlotX + static_cast<float>(i);
    layout.topSlots.Add(MakeMarker(scene, "wpTop" + std::to_string(i), "Empty", {x, kTopRowY, 0.0f}));
    layout.bottomSlots.Add(MakeMarker(scene, "wpBottom" + std::to_string(i), "Empty", {x, kBottomRowY, 0.0f}));
  }

  layout.playerBgMt = scene.CreateMaterial("playerBgMt", Color(0.95f, 0.75f, 0.2f));
  layout.playerBgMt1 = scene.CreateMaterial("playerBgMt1", Color(0.15f, 0.15f, 0.2f));
  layout.discardedGreenMt = scene.CreateMaterial("discardedGreenMt", Color(0.2f, 0.75f, 0.3f));
  layout.discardedRedMt = scene.CreateMaterial("discardedRedMt", Color(0.75f, 0.2f, 0.2f));
  for (int seat = 0; seat < 4; ++seat) {
    std::string n = std::to_string(seat + 1);
    layout.seatAnchors[static_cast<std::size_t>(seat)] =
        MakeMarker(scene, "player" + n + "Pos", "Untagged", kSeatAnchor[seat]);
    auto plate = MakeQuad(scene, "p" + n + "NameBg", "namePlate", kNamePlate[seat], 3.2f, 0.8f);
    // All four name plates share one material object. To change the look of one seat, give its
    // renderer another material; recolouring the shared one would change every seat that uses it.
    // The discard spots below share discardedRedMt in the same way.
    plate->AddComponent<Renderer>()->material = layout.playerBgMt1;
    layout.namePlates[static_cast<std::size_t>(seat)] = plate;
    // The mark lies 0.3 behind the discard position, so a stone put exactly on that position is in
    // front of it.
    auto spot =
        MakeQuad(scene, "wpDiscardedP" + n, "discardSpot", kDiscardSpot[seat] + Vector3{0.0f, 0.0f, 0.3f}, 1.2f, 1.6f);
    spot->AddComponent<Renderer>()->material = layout.discardedRedMt;
    layout.discardSpots[static_cast<std::size_t>(seat)] = spot;
  }
  layout.seat3Position = layout.seatAnchors[2];

  layout.extraOkBtn = MakeButton3D(scene, "extraOkBtn", "button:extraOk", kExtraOkButton);
  layout.extraOkBtn->transform.localScale = {1.0f, 0.85f, 1.0f};
  layout.reOrderSerialBtn = MakeButton3D(scene, "reOrderSerial", "button:reOrderSerial", kReOrderSerialButton);
  layout.reOrderTwinBtn = MakeButton3D(scene, "reOrderTwin", "button:reOrderTwin", kReOrderTwinButton);
  layout.goToTwinBtn = MakeButton3D(scene, "goToTwinBtn", "button:goToTwin", kGoToTwinButton);
  layout.reOrderSerialBtn1 = MakeButton3D(scene, "reOrderSerial", "button:reOrderSerial", kReOrderSerialButton);
  // The second copy keeps the tag, face and place of the first and differs only by name. Without
  // the new name a search by name could not tell the two apart.
  layout.reOrderSerialBtn1->name = "reOrderSerial1";
  layout.reOrderTwinBtn1 = MakeButton3D(scene, "reOrderTwin", "button:reOrderTwin", kReOrderTwinButton);
  layout.reOrderTwinBtn1->name = "reOrderTwin1";
  layout.goToTwinBtn1 = MakeButton3D(scene, "goToTwinBtn", "button:goToTwin", kGoToTwinButton);
  layout.goToTwinBtn1->name = "goToTwinBtn1";

  layout.leftMarker = MakeMarker(scene, "left", "Untagged", kLeftMarker);
  layout.leftMarker->AddComponent<Renderer>();

  // The result panel, hidden by scale: a picture of the finished hand in two rows of slots.
  layout.finishPnl = MakeUI(scene, "finishPnl", nullptr, {0.0f, 0.0f}, {1700.0f, 900.0f});
  layout.finishPnl->AddComponent<Image>()->color = SceneLooks::kResultPanelColour;
  layout.finishPnl->transform.localScale = {0.0f, 0.0f, 0.0f};
  for (int i = 0; i < kSlotsPerRow; ++i) {
    // Canvas units relative to the panel's centre: slot 0 is at -630 and slot 3 at -360. The
    // pictures are 80 wide, which leaves a gap of 10.
    float x = -630.0f + 90.0f * static_cast<float>(i);
    auto top = MakeUI(scene, "finishTop" + std::to_string(i), layout.finishPnl, {x, -120.0f}, {80.0f, 110.0f});
    top->AddComponent<Image>()->raycastTarget = false;
    top->tag = "Empty";
    layout.finishTopSlots.Add(top);
    auto bottom = MakeUI(scene, "finishBottom" + std::to_string(i), layout.finishPnl, {x, -240.0f}, {80.0f, 110.0f});
    bottom->AddComponent<Image>()->raycastTarget = false;
    bottom->tag = "Empty";
    layout.finishBottomSlots.Add(bottom);
  }
  layout.finishIndicator = MakeUI(scene, "finishIndicator", layout.finishPnl, {700.0f, -180.0f}, {80.0f, 110.0f});
  layout.finishIndicator->AddComponent<Image>()->raycastTarget = false;

  BuildGameObjects(scene, layout);
}
