/*
 * Reads the stored setting anew on each call, so a change applies from the next sound.
 */
#include "menus/GameSound.h"

#include "menus/PrefKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/Preferences.h"

void PlayIfSoundOn(const Ref<AudioSource>& source, float volume) {
  if (Preferences::GetInt(PrefKeys::kSound) == 1) source->PlayOneShot(source->clip, volume);
}
