#pragma once
#include <array>

#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/world/Material.h"

class GameObject;
class Scene;

// Layout numbers of the table, in one place. World units; the camera looks along +z.
namespace TableGeometry {
inline constexpr int kSlotsPerRow = 15;
inline constexpr float kFirstSlotX = -7.0f;
inline constexpr float kTopRowY = -5.0f;
inline constexpr float kBottomRowY = -6.4f;
inline constexpr float kStoneWidth = 0.9f;
inline constexpr float kStoneHeight = 1.25f;
inline constexpr float kStoneDepth = 0.2f;
inline constexpr Vector3 kPoolSpot{0.0f, 0.8f, 0.0f};
inline constexpr Vector3 kIndicatorSpot{1.6f, 0.8f, 0.0f};
inline constexpr Vector3 kSeatAnchor[4] = {
    {0.0f, -5.7f, 0.0f}, {12.5f, 0.5f, 0.0f}, {0.0f, 7.0f, 0.0f}, {-12.5f, 0.5f, 0.0f}};
inline constexpr Vector3 kNamePlate[4] = {
    {-9.6f, -7.9f, 0.5f}, {12.5f, -2.0f, 0.5f}, {-4.0f, 7.2f, 0.5f}, {-12.5f, -2.0f, 0.5f}};
inline constexpr Vector3 kDiscardSpot[4] = {
    {9.6f, -3.2f, 0.0f}, {9.6f, 4.6f, 0.0f}, {-9.6f, 4.6f, 0.0f}, {-9.6f, -3.2f, 0.0f}};
inline constexpr Vector3 kCameraPosition{0.0f, -0.6f, -16.0f};
inline constexpr float kCameraFieldOfView = 60.0f;
// The cloth lies behind everything on the table, the grids of stones laid open for doubles (depth
// 12) included, and fills the camera's view at that distance.
inline constexpr Vector3 kTablePosition{0.0f, -0.6f, 13.0f};
inline constexpr float kTableWidth = 64.0f;
inline constexpr float kTableHeight = 38.0f;
inline constexpr Vector3 kExtraOkButton{9.8f, -5.4f, 0.0f};
inline constexpr Vector3 kReOrderSerialButton{9.8f, -6.6f, 0.0f};
inline constexpr Vector3 kReOrderTwinButton{11.6f, -6.6f, 0.0f};
inline constexpr Vector3 kGoToTwinButton{11.6f, -5.4f, 0.0f};
inline constexpr Vector3 kSeparatorPark{0.0f, 40.0f, 5.0f};
inline constexpr int kStoreSeparators = 24;
inline constexpr int kRackSeparators = 16;
// The game's own objects: avatars beside the name plates, the score board at the top right,
// the pile counter above the pool, the pot counter left of it.
inline constexpr Vector3 kAvatar[4] = {
    {-12.4f, -7.9f, 0.5f}, {12.5f, -0.5f, 0.5f}, {-6.6f, 7.2f, 0.5f}, {-12.5f, -0.5f, 0.5f}};
inline constexpr float kAvatarSize = 1.6f;
inline constexpr Vector3 kScorePlate[4] = {
    {14.6f, 8.2f, 0.5f}, {14.6f, 7.3f, 0.5f}, {14.6f, 6.4f, 0.5f}, {14.6f, 5.5f, 0.5f}};
inline constexpr float kScorePlateWidth = 2.2f;
inline constexpr float kScorePlateHeight = 0.75f;
inline constexpr Vector3 kStonesCountSpot{0.0f, 2.0f, 0.5f};
inline constexpr Vector3 kBowlSpot{-2.6f, 0.8f, 0.5f};
// What the camera must see at the left: the outer end of seat 4's name plate.
inline constexpr Vector3 kLeftMarker{-14.1f, -2.0f, 0.5f};
inline constexpr int kBackgrounds = 10;
// The table's menu buttons, a row at the top left of the canvas, and their badges' offset.
inline constexpr float kMenuRowY = 420.0f;
inline constexpr float kMenuFirstX = -885.0f;
inline constexpr float kMenuStep = 100.0f;
inline constexpr float kMenuButtonSize = 90.0f;
inline constexpr float kBadgeOffset = 38.0f;
}  // namespace TableGeometry

// Every object of the table scene that some component's fields point to.
// The scene builder makes them; each subsystem's wiring fills its components from it.
struct TableLayout {
  Ref<GameObject> camera;
  // The nine master lists, in the order Red1, Red2, Yellow1, Yellow2, Blue1, Blue2, Black1, Black2.
  std::array<StoneList, 8> masterLists;
  StoneList fakeOks;
  Ref<GameObject> extraOk;
  Ref<GameObject> poolSpot;
  Ref<GameObject> indicatorSpot;
  Ref<GameObject> stonesCover;     // over the pool
  Ref<GameObject> discardP4Cover;  // over seat 4's discard pile
  StoneList storeSeparators;
  StoneList rackSeparators;
  StoneList topSlots;
  StoneList bottomSlots;
  std::array<Ref<GameObject>, 4> seatAnchors;
  std::array<Ref<GameObject>, 4> namePlates;
  std::array<Ref<GameObject>, 4> discardSpots;
  Ref<Material> playerBgMt;
  Ref<Material> playerBgMt1;
  Ref<Material> discardedGreenMt;
  Ref<Material> discardedRedMt;
  Ref<GameObject> extraOkBtn;
  Ref<GameObject> reOrderSerialBtn;
  Ref<GameObject> reOrderTwinBtn;
  Ref<GameObject> goToTwinBtn;
  // The English versions of the three rack buttons, with the same tags; one version shows.
  Ref<GameObject> reOrderSerialBtn1;
  Ref<GameObject> reOrderTwinBtn1;
  Ref<GameObject> goToTwinBtn1;
  // The table surface, its ten backgrounds (entry k - 1 is background k) and the camera's
  // left marker.
  Ref<GameObject> table;
  std::array<Ref<Material>, TableGeometry::kBackgrounds> backgrounds;
  Ref<GameObject> leftMarker;
  // The menu buttons on the table.
  Ref<GameObject> startNewGameBtn;
  Ref<GameObject> reDistributionAgainBtn;
  Ref<GameObject> settingsBtn1;
  Ref<GameObject> soundBtn;
  Ref<GameObject> otherOurGamesBtn;
  // The result panel's picture of the finished hand.
  Ref<GameObject> finishPnl;
  StoneList finishTopSlots;
  StoneList finishBottomSlots;
  Ref<GameObject> finishIndicator;
  Ref<GameObject> seat3Position;  // moved by the banner's removal
  // The game's score board (plates with their own materials), seat names, avatars (each with a
  // sprite renderer and an animator), the two menu badges and the pile and pot counters.
  std::array<Ref<GameObject>, 4> scorePlates;
  std::array<Ref<GameObject>, 4> scoreLabels;
  std::array<Ref<GameObject>, 4> nameLabels;
  std::array<Ref<GameObject>, 4> avatars;
  Ref<GameObject> startNewGameBadge;
  Ref<GameObject> reDistributionAgainBadge;
  Ref<GameObject> stonesCountLabel;
  Ref<GameObject> bowlLabel;
};

// The turn highlights, which every component that hands the turn on takes alike, by the names
// its fields share with the layout's.
template <class TurnHolder>
void WireTurnLooks(TurnHolder& component, const TableLayout& layout) {
  component.playerBgMt = layout.playerBgMt;
  component.playerBgMt1 = layout.playerBgMt1;
  component.discardedGreenMt = layout.discardedGreenMt;
  component.discardedRedMt = layout.discardedRedMt;
}

// Fills the layout's objects into the scene.
void BuildTableObjects(Scene& scene, TableLayout& layout);
// Each subsystem adds and wires its own components, in this order: panels first, since the
// game's creation opens the bet panel.
void BuildTablePanels(Scene& scene, TableLayout& layout);
void WireStoneComponents(Scene& scene, TableLayout& layout);
void WireRackComponents(Scene& scene, TableLayout& layout);
void WireSeatComponents(Scene& scene, TableLayout& layout);
void WireHumanComponents(Scene& scene, TableLayout& layout);
void WireMenuComponents(Scene& scene, TableLayout& layout);
void WireDeviceComponents(Scene& scene, TableLayout& layout);
void WireGameComponents(Scene& scene, TableLayout& layout);
