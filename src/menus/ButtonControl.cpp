#include "menus/ButtonControl.h"

#include "services/CatchAll.h"

void ButtonControl::Awake() {
  RegisterSingleton(buttonControl);
  CatchAll([&] { click = false; });
}
