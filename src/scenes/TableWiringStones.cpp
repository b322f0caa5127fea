/*
 * Creates the preference defaults, the tile store and the rule components, in that order. The
 * store's StoneManager is given the layout's spots, separators, covers and master tile lists, and
 * its helper components share the same object. The rule components need no fields set here, so
 * they are only added.
 */
#include "menus/SetPlayerPrefs.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenes/TableLayout.h"
#include "tiles/AddPerStone.h"
#include "tiles/ColorControl.h"
#include "tiles/PerControl.h"
#include "tiles/PerControlTwin.h"
#include "tiles/RemovePerStone.h"
#include "tiles/StoneManager.h"
#include "tiles/StoneManagerReset.h"

void WireStoneComponents(Scene& scene, TableLayout& layout) {
  // The defaults go in before anything on the table reads a preference.
  scene.CreateObject("SetPlayerPrefs")->AddComponent<SetPlayerPrefs>();

  auto store = scene.CreateObject("StoneManager");
  auto sm = store->AddComponent<StoneManager>();
  sm->ExtraOk = layout.extraOk;
  sm->wpStones = layout.poolSpot;
  sm->WpindicatorStone = layout.indicatorSpot;
  sm->goEmpty = layout.storeSeparators;
  // The order must follow layout.masterLists: two lists per colour, so index 5 fills defaultBlue2.
  // The loop runs to the size of masterLists, which therefore must not exceed these eight entries.
  StoneList* masters[8] = {&sm->defaultRed1,  &sm->defaultRed2,  &sm->defaultYellow1, &sm->defaultYellow2,
                           &sm->defaultBlue1, &sm->defaultBlue2, &sm->defaultBlack1,  &sm->defaultBlack2};
  for (std::size_t i = 0; i < layout.masterLists.size(); ++i) *masters[i] = layout.masterLists[i];
  sm->defaultFakeok = layout.fakeOks;
  sm->stonesOn = layout.stonesCover;
  sm->discardedP4On = layout.discardP4Cover;

  store->AddComponent<StoneManagerReset>()->extraOkBtn = layout.extraOkBtn;
  store->AddComponent<RemovePerStone>();
  store->AddComponent<AddPerStone>();

  auto rules = scene.CreateObject("PerControl");
  rules->AddComponent<PerControl>();
  rules->AddComponent<PerControlTwin>();
  rules->AddComponent<ColorControl>();
}
