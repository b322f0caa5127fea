#include "platform/desktop/SdlUrlOpener.h"

#include <SDL.h>

#include "platform/core/Debug.h"

void SdlUrlOpener::OpenURL(const std::string& url) {
  // A machine with no handler is not the game's failure: note it and go on.
  if (SDL_OpenURL(url.c_str()) != 0) Debug::Log(std::string("could not open an address: ") + SDL_GetError());
}
