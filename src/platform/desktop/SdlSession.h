#pragma once
#include <string>

// SDL, SDL_ttf and SDL_image for the lifetime of the desktop app. Sound is opened apart
// (MixerAudioOutput), since a machine without a sound device still plays. Throws when there is
// no display and the user did not ask for SDL's offscreen or dummy driver.
class SdlSession {
 public:
  SdlSession();
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  // Whether the video driver puts nothing on a screen (SDL's offscreen and dummy drivers).
  static bool ShowsNothing();
  // SDL's last error, for exception texts.
  static std::string LastError();
};
