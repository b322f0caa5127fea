/*
 * Turns UTF-8 text into SDL textures and keeps them, with the fonts behind them, while they stay
 * in use. Get answers from the stored textures; on a miss it goes through Render, which takes its
 * font from Font, and uploads the surface. Both stores stamp their items with the frame counter
 * that EndFrame advances and sweeps by. The pointers handed out stay owned by the cache, so they
 * hold until a sweep drops the item or Release runs.
 */
#include "platform/desktop/TextCache.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/desktop/SdlSession.h"

namespace {
// Text that changes every frame (counters) would otherwise pile up.
constexpr std::uint64_t kKeepFrames = 90;
// With both constants, an item goes 91 to 120 frames after its last use: stamped at 29 it goes at
// 120, stamped at 0 it survives the sweep at 90 and also goes at 120.
constexpr std::uint64_t kSweepEvery = 30;
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 400;
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer_, std::string regular, std::string bold)
    : renderer(renderer_), regularPath(std::move(regular)), boldPath(std::move(bold)) {
  // Opened just to fail early; the probe closes when the constructor ends.
  FontPtr probe(TTF_OpenFont(regularPath.c_str(), 12));
  if (!probe) throw InvalidOperationException("font " + regularPath + ": " + SdlSession::LastError());
}

TTF_Font* TextCache::Font(bool bold, int pixelSize) {
  // Clamped before the key is made, so sizes 1 and 4 share one font.
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  auto key = std::make_pair(bold, pixelSize);
  if (auto found = fonts.find(key); found != fonts.end()) {
    found->second.lastUsed = frame;
    return found->second.font.get();
  }
  FontPtr font;
  if (bold) font.reset(TTF_OpenFont(boldPath.c_str(), pixelSize));
  // The fallback is stored under the bold key, so a missing bold face is not tried again while
  // that entry lives.
  if (!font) font.reset(TTF_OpenFont(regularPath.c_str(), pixelSize));
  if (!font) throw InvalidOperationException("font " + regularPath + ": " + SdlSession::LastError());
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  TTF_Font* raw = font.get();
  fonts.emplace(key, OpenFont{std::move(font), frame});
  return raw;
}

SurfacePtr TextCache::Render(const std::string& text, bool bold, int pixelSize, SDL_Color color, int wrapWidth,
                             Align align) {
  if (text.empty()) return nullptr;
  TTF_Font* font = Font(bold, pixelSize);
  // The alignment is state of the shared font, so it is set before each rendering.
  TTF_SetFontWrappedAlign(font, align == Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                        : TTF_WRAPPED_ALIGN_CENTER);
  // Alpha is dropped here and left out of Get's key: colours that differ in alpha alone share a
  // texture.
  SDL_Color opaque{color.r, color.g, color.b, 255};
  return SurfacePtr(
      TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), opaque, static_cast<Uint32>(std::max(wrapWidth, 0))));
}

TextCache::Entry TextCache::Get(const std::string& text, bool bold, int pixelSize, SDL_Color color, int wrapWidth,
                                Align align) {
  if (text.empty()) return {};
  // "Hi" at 24, bold, unwrapped, centred and white gives "Hi", the separator, then
  // "24b0/1/255,255,255".
  std::string key = text;
  key += '\x1f';
  key += std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapWidth) + "/" +
         std::to_string(static_cast<int>(align)) + "/" + std::to_string(color.r) + "," + std::to_string(color.g) + "," +
         std::to_string(color.b);
  if (auto found = entries.find(key); found != entries.end()) {
    found->second.lastUsed = frame;
    return {found->second.texture.get(), found->second.width, found->second.height};
  }
  SurfacePtr surface = Render(text, bold, pixelSize, color, wrapWidth, align);
  if (!surface) return {};
  Cached cached;
  cached.texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
  if (!cached.texture) return {};
  SDL_SetTextureBlendMode(cached.texture.get(), SDL_BLENDMODE_BLEND);
  cached.width = surface->w;
  cached.height = surface->h;
  cached.lastUsed = frame;
  // Taken before the move below, which empties cached.texture.
  Entry entry{cached.texture.get(), cached.width, cached.height};
  entries.emplace(std::move(key), std::move(cached));
  return entry;
}

void TextCache::EndFrame() {
  ++frame;
  if (frame % kSweepEvery != 0) return;
  // A scaling label asks for a new size each frame; each size is a font of its own.
  std::erase_if(entries, [this](const auto& item) { return item.second.lastUsed + kKeepFrames < frame; });
  // A texture hit does not touch its font, so a font can go while its textures stay; the next new
  // text reopens it.
  std::erase_if(fonts, [this](const auto& item) { return item.second.lastUsed + kKeepFrames < frame; });
}

void TextCache::Release() {
  entries.clear();
  fonts.clear();
}
