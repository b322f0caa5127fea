#pragma once
#include "platform/core/Ref.h"

class AudioSource;

// Plays the source's clip once, only while the stored "sound" is 1 at this moment. Every click
// and game sound goes through here; the win panel's confetti is the one sound that does not.
void PlayIfSoundOn(const Ref<AudioSource>& source, float volume);
