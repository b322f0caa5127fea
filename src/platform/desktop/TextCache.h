#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include <SDL.h>

#include "platform/desktop/SdlDeleter.h"

// The DejaVu fonts at the sizes asked for, and textures of rendered text kept while they are used.
class TextCache {
 public:
  enum class Align { Left, Center, Right };
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };

  // Throws when the regular font cannot be opened; a missing bold face falls back to it.
  TextCache(SDL_Renderer* renderer, std::string regularPath, std::string boldPath);

  TTF_Font* Font(bool bold, int pixelSize);
  // A surface of the text in one colour, wrapped at wrapWidth pixels (0: only at line breaks).
  SurfacePtr Render(const std::string& text, bool bold, int pixelSize, SDL_Color color, int wrapWidth, Align align);
  // The same as a texture, cached; empty entry for empty text.
  Entry Get(const std::string& text, bool bold, int pixelSize, SDL_Color color, int wrapWidth, Align align);
  // Forgets textures and fonts unused for a while; call once a frame.
  void EndFrame();
  // Forgets every texture and font.
  void Release();

  std::size_t CachedCount() const { return entries.size(); }

 private:
  struct Cached {
    TexturePtr texture;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
  };
  SDL_Renderer* renderer;
  std::string regularPath;
  std::string boldPath;
  struct OpenFont {
    FontPtr font;
    std::uint64_t lastUsed = 0;
  };
  std::map<std::pair<bool, int>, OpenFont> fonts;
  std::unordered_map<std::string, Cached> entries;
  std::uint64_t frame = 0;
};
