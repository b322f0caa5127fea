/*
 * Creates the DragAndDrop component and gives it the spots, plates and covers from the layout,
 * plus objects made only for it: fireworks, sounds, win banners and a bell. The layout must be
 * filled before, and the win panel should be built before too, as the banners are hung in it only
 * if it is found at that moment.
 */
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/world/ParticleSystem.h"
#include "play/DragAndDrop.h"
#include "scenes/TableLayout.h"

namespace {

// The human's own scene objects: fireworks over the rack's two ends, the bell, the banners.
constexpr Vector3 kFirePs1{-6.0f, 2.0f, -1.0f};
// Mirrors the first position across x = 0; move both together to keep the pair even.
constexpr Vector3 kFirePs2{6.0f, 2.0f, -1.0f};
constexpr Vector3 kBellSp{0.0f, 3.2f, -0.5f};

// One name serves for both the object and its clip, so renaming the object also changes which clip
// is asked for.
Ref<AudioSource> MakeSound(Scene& scene, const std::string& name) {
  auto source = scene.CreateObject(name)->AddComponent<AudioSource>();
  source->clip = scene.CreateClip(name);
  return source;
}

// Both fireworks share all settings except place and seed. Different seeds keep the two from
// throwing the same pattern side by side. Looping is off, so one run ends by itself.
Ref<ParticleSystem> MakeFireworks(Scene& scene, const std::string& name, Vector3 at, std::uint32_t seed) {
  auto object = scene.CreateObject(name);
  object->transform.position = at;
  auto ps = object->AddComponent<ParticleSystem>();
  ps->emitter.shape = ParticleEmitter::Shape::Cone;
  ps->emitter.direction = {0.0f, 1.0f, 0.0f};
  ps->emitter.coneAngle = 35.0f;
  ps->emitter.startColors = {Color(1.0f, 0.3f, 0.2f), Color(1.0f, 0.85f, 0.2f), Color(0.3f, 0.7f, 1.0f),
                             Color(0.6f, 1.0f, 0.4f)};
  ps->emitter.startSize = 0.18f;
  ps->emitter.startLifetime = 1.4f;
  ps->emitter.startSpeed = 6.0f;
  ps->emitter.speedSpread = 2.0f;
  ps->emitter.gravity = 5.0f;
  ps->emitter.rateOverTime = 60.0f;
  ps->emitter.burst = 40;
  ps->emitter.duration = 3.0f;
  ps->emitter.looping = false;
  ps->emitter.seed = seed;
  return ps;
}

// A banner of the win panel, hidden until the finish chooses one.
Ref<GameObject> MakeBanner(Scene& scene, Ref<GameObject> winPnl, const std::string& name) {
  // Without a win panel the banner is still made, only without a parent, so the caller gets a
  // valid object either way. The rectangle is centred 330 above the middle and 140 high, so its
  // top edge is at 400, flush with the top of a panel 800 high.
  auto banner = scene.CreateObject(name);
  if (winPnl) banner->transform.parent = winPnl.Get();
  banner->uiRect = UIRect{{0.0f, 330.0f}, {900.0f, 140.0f}};
  banner->SetActive(false);
  return banner;
}

}  // namespace

void WireHumanComponents(Scene& scene, TableLayout& layout) {
  auto human = scene.CreateObject("DragAndDrop")->AddComponent<DragAndDrop>();
  human->indicatorGo = layout.indicatorSpot;
  human->wpDiscardedP1 = layout.discardSpots[0];
  human->wpDiscardedP4 = layout.discardSpots[3];
  human->p1NameBg = layout.namePlates[0];
  human->p2NameBg = layout.namePlates[1];
  human->wpDiscardedP2 = layout.discardSpots[1];
  WireTurnLooks(*human, layout);
  human->stonesOn = layout.stonesCover;
  human->discardedP4On = layout.discardP4Cover;
  human->firePs1 = MakeFireworks(scene, "firePs1", kFirePs1, 11u);
  human->firePs2 = MakeFireworks(scene, "firePs2", kFirePs2, 12u);
  human->liftAS = MakeSound(scene, "liftAS");
  human->leavAS = MakeSound(scene, "leavAS");
  human->buttonAS = MakeSound(scene, "buttonAS");
  // The win panel is the panels' own; the banners hang in it when it is there.
  auto winPnl = scene.FindByName("winPnl");
  human->putBrokenBg = MakeBanner(scene, winPnl, "putBrokenBg");
  human->winTheGameBg = MakeBanner(scene, winPnl, "winTheGameBg");
  human->putBrokenBg1 = MakeBanner(scene, winPnl, "putBrokenBg1");
  human->winTheGameBg1 = MakeBanner(scene, winPnl, "winTheGameBg1");

  auto bell = scene.CreateObject("bellSp");
  bell->transform.position = kBellSp;
  bell->look = Look{Look::Kind::Quad, "bell", Color::White(), 0.8f, 0.8f, 0.0f};
  // The bell starts hidden like the banners, and is placed and given its look beforehand so that
  // switching it on is enough to show it.
  bell->SetActive(false);
  human->bellSp = bell;
}
