/*
 * Asks for landscape left on waking, then compares at each fixed step and asks again only on a
 * difference.
 */
#include "menus/SetOrientation.h"

#include "platform/core/Screen.h"
#include "services/CatchAll.h"

void SetOrientation::Awake() {
  CatchAll([] { Screen::SetOrientation(ScreenOrientation::LandscapeLeft); });
}

void SetOrientation::FixedUpdate() {
  CatchAll([] {
    if (Screen::orientation() != ScreenOrientation::LandscapeLeft)
      Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  });
}
