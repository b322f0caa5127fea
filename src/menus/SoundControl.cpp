/*
 * Keeps the sound button's picture and the stored sound preference in step: Awake shows the stored
 * state, and SetSound flips it and changes the picture with it.
 */
#include "menus/SoundControl.h"

#include "menus/PrefKeys.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Image.h"
#include "services/CatchAll.h"

void SoundControl::Awake() {
  RegisterSingleton(soundControl);
  CatchAll([&] {
    // Any other stored value leaves the scene's picture alone.
    int sound = Preferences::GetInt(PrefKeys::kSound);
    if (sound == 1)
      soundBtn->GetComponent<Image>()->sprite = imgOpen;
    else if (sound == 0)
      soundBtn->GetComponent<Image>()->sprite = imgClose;
  });
}

void SoundControl::SetSound() {
  CatchAll([&] {
    // A stored value other than 1 or 0 matches neither branch, so the press changes nothing.
    int sound = Preferences::GetInt(PrefKeys::kSound);
    if (sound == 1) {
      soundBtn->GetComponent<Image>()->sprite = imgClose;
      // Written after the picture, so if setting the picture throws, the preference keeps its
      // value.
      Preferences::SetInt(PrefKeys::kSound, 0);
    } else if (sound == 0) {
      soundBtn->GetComponent<Image>()->sprite = imgOpen;
      Preferences::SetInt(PrefKeys::kSound, 1);
    }
  });
}
