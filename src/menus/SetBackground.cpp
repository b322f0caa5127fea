#include "menus/SetBackground.h"

#include "menus/PrefKeys.h"
#include "platform/services/Preferences.h"
#include "platform/world/Renderer.h"
#include "services/CatchAll.h"

void SetBackground::Awake() {
  RegisterSingleton(setBackground);
  CatchAll([&] { SetIt(); });
}

void SetBackground::SetIt() {
  CatchAll([&] {
    const Ref<Material> materials[10] = {background1Mt, background2Mt, background3Mt, background4Mt, background5Mt,
                                         background6Mt, background7Mt, background8Mt, background9Mt, background10Mt};
    int bgColor = Preferences::GetInt(PrefKeys::kBgColor);
    auto renderer = background->GetComponent<Renderer>();
    // Anything outside the ten shows the first, so a damaged value never leaves the table bare.
    renderer->material = bgColor >= 1 && bgColor <= 10 ? materials[bgColor - 1] : background1Mt;
  });
}
