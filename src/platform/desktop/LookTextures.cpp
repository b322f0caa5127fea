/*
 * Paints named pictures into surfaces at the pixel size asked for and keeps them as textures, by
 * key and then by size. Face, StoneFace and StoneBack build a key and go through Sized, which
 * finds the texture, borrows another size when the frame's paints are used up, or paints a new
 * one. EndFrame refills that allowance and sweeps out old sizes. Panel, White and Dot are made on
 * first use and live outside that cache. Returned pointers stay owned here, and a sweep or Release
 * can end the cached ones.
 */
#include "platform/desktop/LookTextures.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/Exceptions.h"
#include "platform/desktop/SdlSession.h"
#include "platform/desktop/SurfacePainter.h"
#include "platform/world/PictureKeys.h"

namespace {
// A picture unused for two seconds goes: a panel's scale-in paints a size a frame, each used once.
constexpr std::uint64_t kKeepFrames = 120;
constexpr std::uint64_t kSweepEvery = 30;
constexpr int kMaxSide = 4096;

constexpr SDL_Color kIvoryTop{253, 250, 238, 255};
constexpr SDL_Color kIvoryBottom{235, 226, 202, 255};
constexpr SDL_Color kIvoryEdge{150, 138, 112, 255};

struct Suit {
  const char* name;
  SDL_Color color;
};
// Far apart in hue and lightness, so a glance tells them apart.
constexpr Suit kSuits[] = {{"Red", {204, 28, 36, 255}},
                           {"Yellow", {226, 146, 0, 255}},
                           {"Blue", {20, 86, 206, 255}},
                           {"Black", {26, 26, 30, 255}}};
constexpr SDL_Color kFakeOkGreen{22, 128, 62, 255};
constexpr SDL_Color kExtraOkGold{230, 152, 8, 255};
constexpr SDL_Color kExtraOkRed{178, 28, 30, 255};

// A blended texture of a painted surface; throws when SDL cannot make one.
TexturePtr Upload(SDL_Renderer* renderer, SDL_Surface* surface) {
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface));
  if (!texture) throw InvalidOperationException("SDL_CreateTextureFromSurface: " + SdlSession::LastError());
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// "Red 5" -> the suit and 5; false for any other face.
bool ParseNumbered(const std::string& face, SDL_Color& color, std::string& number) {
  // "Red 5" matches the prefix "Red " and leaves "5". "Red " alone, "Red x" and "Red 123" fail,
  // but the value itself is not checked, so "Red 99" passes. On failure number may already be
  // overwritten, while color is untouched.
  for (const Suit& suit : kSuits) {
    std::string prefix = std::string(suit.name) + " ";
    if (!StartsWith(face, prefix.c_str())) continue;
    number = face.substr(prefix.size());
    if (number.empty() || number.size() > 2 || !std::all_of(number.begin(), number.end(), ::isdigit)) return false;
    color = suit.color;
    return true;
  }
  return false;
}
}  // namespace

LookTextures::LookTextures(SDL_Renderer* renderer_, TextCache& text_, bool turkish)
    : renderer(renderer_), text(text_), turkishLabels(turkish), pictures(text_) {}

bool LookTextures::IsStoneFace(const std::string& face) {
  SDL_Color color;
  std::string number;
  return ParseNumbered(face, color, number) || face == "FakeOk" || face == "ExtraOk";
}

bool LookTextures::IsKnownFace(const std::string& face) {
  // Each name listed here has a branch of its own in Paint, so a new face belongs in both places.
  // What follows "button:" is not checked.
  return IsStoneFace(face) || face == "table" || face == "rack" || face == "namePlate" || face == "discardSpot" ||
         face == "cover" || StartsWith(face, "button:") || PictureKeys::IsPicture(face);
}

std::string LookTextures::ButtonLabel(const std::string& action) const {
  static const std::map<std::string, std::pair<const char*, const char*>> kLabels = {
      {"reOrderSerial", {"Seri Diz", "Sort Runs"}},
      {"reOrderTwin", {"Çift Diz", "Sort Pairs"}},
      {"goToTwin", {"Çifte Git", "Go Doubles"}},
      {"extraOk", {"Ekstra Okey", "Extra Okey"}}};
  auto found = kLabels.find(action);
  // An unknown action becomes its own caption, so the button still shows some text.
  if (found == kLabels.end()) return action;
  return turkishLabels ? found->second.first : found->second.second;
}

SDL_Texture* LookTextures::Sized(const std::string& key, int w, int h, bool opaque,
                                 const std::function<SurfacePtr(int, int)>& paint) {
  // Clamping comes before the lookup, so requests for 0, 1 and 2 pixels share one entry and the
  // painters get no empty size. The texture can therefore differ from the size asked for.
  w = std::clamp(w, 2, kMaxSide);
  h = std::clamp(h, 2, kMaxSide);
  // The first request for a key creates an empty entry here. If painting then throws, the entry
  // stays empty until a sweep drops it.
  Sizes& sizes = cache[key];
  if (auto found = sizes.find({h, w}); found != sizes.end()) {
    found->second.lastUsed = frame;
    return found->second.texture.get();
  }
  // A key with no size yet is painted even when the allowance is spent, as there is nothing to
  // stretch. paintsLeft can therefore fall below zero.
  if (paintsLeft <= 0 && !sizes.empty()) {
    // Out of painting for this frame: the nearest height stretches well enough for a frame.
    auto nearest = sizes.lower_bound({h, 0});
    // lower_bound gives the first entry at least as tall as asked; past the end, the tallest is
    // used. With heights 40 and 80 painted, both 50 and 90 get the 80. Stepping back is valid
    // because sizes is not empty here.
    if (nearest == sizes.end()) --nearest;
    // Borrowing counts as use, so the sweep does not take a size that is still on screen.
    nearest->second.lastUsed = frame;
    return nearest->second.texture.get();
  }
  --paintsLeft;
  SurfacePtr surface = paint(w, h);
  Cached cached;
  cached.texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
  if (!cached.texture) throw InvalidOperationException("SDL_CreateTextureFromSurface: " + SdlSession::LastError());
  SDL_SetTextureBlendMode(cached.texture.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(cached.texture.get(), SDL_ScaleModeLinear);
  cached.lastUsed = frame;
  // The pointer is taken before the move, which leaves cached.texture null.
  SDL_Texture* raw = cached.texture.get();
  sizes.emplace(std::make_pair(h, w), std::move(cached));
  return raw;
}

SDL_Texture* LookTextures::Face(const std::string& face, Color color, int w, int h) {
  // Stone faces ignore the colour, so they share one entry per size instead of one per colour.
  if (IsStoneFace(face)) return StoneFace(face, w, h);
  SDL_Color c = SurfacePainter::FromColor(color);
  // The colour is part of the key because it is painted into the picture: a rack in 10,20,30,255
  // and one in another colour are separate entries. The control character separates the name from
  // the colour.
  std::string key = face + '\x1f' + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
                    std::to_string(c.a);
  // The table is filled to square corners, so at full alpha nothing should show through and it is
  // copied without blending. At alpha 254 it blends like the rest.
  bool opaque = face == "table" && c.a == 255;
  return Sized(key, w, h, opaque, [&](int pw, int ph) { return Paint(face, color, pw, ph); });
}

SDL_Texture* LookTextures::StoneFace(const std::string& face, int w, int h) {
  // The suffix starts with a letter and a colour suffix with a digit, so a name asked for both
  // here and through Face gets two separate entries.
  return Sized(face + "\x1fstone", w, h, false, [&](int pw, int ph) { return PaintStoneFace(face, pw, ph); });
}

SDL_Texture* LookTextures::StoneBack(int w, int h) {
  // The key is split in two literals because a hex escape takes in every hex digit that follows,
  // and b, a and c are hex digits.
  return Sized(
      "\x1f"
      "back",
      w, h, false, [&](int pw, int ph) { return PaintStoneBack(pw, ph); });
}

SDL_Texture* LookTextures::Panel() {
  if (!panel) {
    SurfacePtr surface = SurfacePainter::NewSurface(kPanelSize, kPanelSize);
    SurfacePainter p(surface.get());
    float s = static_cast<float>(kPanelSize);
    // The corner radius of 18 stays inside the 20-pixel border, so nine-slice drawing does not
    // stretch the curve.
    p.FillRoundedGradient(0.0f, 0.0f, s, s, 18.0f, {255, 255, 255, 255}, {238, 238, 238, 255});
    p.FillRoundedRing(0.0f, 0.0f, s, s, 18.0f, 2.0f, {0, 0, 0, 60});
    panel = Upload(renderer, surface.get());
  }
  return panel.get();
}

SDL_Texture* LookTextures::White() {
  if (!white) {
    SurfacePtr surface = SurfacePainter::NewSurface(1, 1);
    // All bits set is opaque white whatever the order of the channels.
    SDL_FillRect(surface.get(), nullptr, 0xFFFFFFFFu);
    white = Upload(renderer, surface.get());
  }
  return white.get();
}

SDL_Texture* LookTextures::Dot() {
  if (!dot) {
    SurfacePtr surface = SurfacePainter::NewSurface(kDotSize, kDotSize);
    SurfacePainter p(surface.get());
    float s = static_cast<float>(kDotSize);
    // The radius is 16 - 1 = 15, which leaves a one-pixel margin between the circle and the
    // texture's edge.
    p.FillCircle(s * 0.5f, s * 0.5f, s * 0.5f - 1.0f, {255, 255, 255, 255});
    dot = Upload(renderer, surface.get());
    SDL_SetTextureScaleMode(dot.get(), SDL_ScaleModeLinear);
  }
  return dot.get();
}

void LookTextures::EndFrame() {
  ++frame;
  paintsLeft = kPaintsPerFrame;
  if (frame % kSweepEvery != 0) return;
  // A size last used in frame 0 survives the sweep at 120, since 0 + 120 is not below 120, and
  // goes at 150. Sweeping every 30 frames thus removes a size 121 to 150 frames after its last
  // use. Keys left without sizes are dropped afterwards.
  for (auto& [key, sizes] : cache)
    std::erase_if(sizes, [this](const auto& item) { return item.second.lastUsed + kKeepFrames < frame; });
  std::erase_if(cache, [](const auto& item) { return item.second.empty(); });
}

void LookTextures::Release() {
  // Only the sized pictures go; the panel, white and dot textures stay. Pointers handed out
  // earlier by Face, StoneFace or StoneBack are invalid after this.
  cache.clear();
}

std::size_t LookTextures::CachedCount() const {
  std::size_t n = 0;
  for (const auto& [key, sizes] : cache) n += sizes.size();
  return n;
}

SurfacePtr LookTextures::PaintStoneBack(int w, int h) {
  SurfacePtr surface = SurfacePainter::NewSurface(w, h);
  SurfacePainter p(surface.get());
  float fw = static_cast<float>(w), fh = static_cast<float>(h);
  // The same proportions as in PaintStoneFace, so a stone keeps its outline when turned over. At
  // 100 pixels wide the radius is 16 and the edge 3.5; below 29 pixels the edge is held at 1 so
  // the rim does not vanish.
  float radius = fw * 0.16f, edge = std::max(1.0f, fw * 0.035f);
  p.FillRoundedRect(0.0f, 0.0f, fw, fh, radius, kIvoryEdge);
  p.FillRoundedGradient(edge, edge, fw - 2.0f * edge, fh - 2.0f * edge, radius - edge, kIvoryTop, kIvoryBottom);
  float inset = fw * 0.14f;
  p.FillRoundedGradient(inset, inset, fw - 2.0f * inset, fh - 2.0f * inset, radius * 0.6f, {64, 138, 126, 255},
                        {34, 94, 88, 255});
  p.FillRoundedRing(inset, inset, fw - 2.0f * inset, fh - 2.0f * inset, radius * 0.6f, std::max(1.0f, fw * 0.03f),
                    {24, 70, 64, 255});
  return surface;
}

SurfacePtr LookTextures::PaintStoneFace(const std::string& face, int w, int h) {
  SurfacePtr surface = SurfacePainter::NewSurface(w, h);
  SurfacePainter p(surface.get());
  float fw = static_cast<float>(p.Width()), fh = static_cast<float>(p.Height());
  float radius = fw * 0.16f, edge = std::max(1.0f, fw * 0.035f);
  p.FillRoundedRect(0.0f, 0.0f, fw, fh, radius, kIvoryEdge);
  // The inner radius is the outer one less the edge, which keeps the rim equally wide round the
  // corners.
  p.FillRoundedGradient(edge, edge, fw - 2.0f * edge, fh - 2.0f * edge, radius - edge, kIvoryTop, kIvoryBottom);

  // Draws text so that its ink, not its line box, is centred at cy, shrinking it to fit the width.
  auto centred = [&](const std::string& label, bool bold, float size, SDL_Color color, float cy, float maxWidth) {
    int px = std::max(4, static_cast<int>(std::lround(size)));
    SurfacePtr glyphs = text.Render(label, bold, px, color, 0, TextCache::Align::Center);
    if (glyphs && static_cast<float>(glyphs->w) > maxWidth) {
      // Text width grows roughly with font size, so one correction is enough: 120 pixels wide at
      // size 40 with 90 allowed gives size 30.
      px = std::max(4, static_cast<int>(static_cast<float>(px) * maxWidth / static_cast<float>(glyphs->w)));
      glyphs = text.Render(label, bold, px, color, 0, TextCache::Align::Center);
    }
    if (!glyphs) return;
    TTF_Font* font = text.Font(bold, px);
    // SDL_ttf reports the descent as a negative number. Digits and capitals leave that strip under
    // the baseline empty, so the text moves down by half of it: a descent of 10 lowers it by 5.
    float descent = static_cast<float>(-TTF_FontDescent(font));
    p.Overlay(glyphs.get(), fw * 0.5f, cy + descent * 0.5f);
  };

  SDL_Color suit;
  std::string number;
  if (ParseNumbered(face, suit, number)) {
    // Two digits are set smaller to fit the width: on a face 100 pixels tall, "5" starts at 46 + 6
    // = 52 and "12" at 46.
    float size = fh * (number.size() > 1 ? 0.46f : 0.52f);
    centred(number, true, size, suit, fh * 0.40f, fw * 0.9f);
    p.FillCircle(fw * 0.5f, fh * 0.77f, fw * 0.09f, suit);
  } else if (face == "FakeOk") {
    // The club: unlike any number, so the fake okey reads as itself.
    centred("\u2663", true, fh * 0.56f, kFakeOkGreen, fh * 0.42f, fw * 0.9f);
    // The radius is half the side, so this ring is a circle, centred at 0.38 + 0.12 = half the
    // width.
    p.FillRoundedRing(fw * 0.38f, fh * 0.70f, fw * 0.24f, fw * 0.24f, fw * 0.12f, std::max(1.0f, fw * 0.04f),
                      kFakeOkGreen);
  } else if (face == "ExtraOk") {
    centred("\u2605", true, fh * 0.56f, kExtraOkGold, fh * 0.38f, fw * 0.9f);
    centred("OKEY", true, fh * 0.17f, kExtraOkRed, fh * 0.78f, fw * 0.86f);
  } else {
    // Any other name is printed as it stands, so StoneFace can be given arbitrary text.
    centred(face, false, fh * 0.2f, {60, 60, 60, 255}, fh * 0.5f, fw * 0.9f);
  }
  return surface;
}

void LookTextures::PaintButton(SurfacePtr& surface, const std::string& action) {
  SurfacePainter p(surface.get());
  float fw = static_cast<float>(p.Width()), fh = static_cast<float>(p.Height());
  // Nearly square corners, so the face meets the box's sides.
  float radius = fh * 0.08f, edge = std::max(1.0f, fh * 0.05f);
  p.FillRoundedRect(0.0f, 0.0f, fw, fh, radius, {86, 44, 12, 255});
  p.FillRoundedGradient(edge, edge, fw - 2.0f * edge, fh - 2.0f * edge, radius - edge, {214, 132, 48, 255},
                        {156, 82, 22, 255});
  std::string label = ButtonLabel(action);
  int px = std::max(4, static_cast<int>(fh * 0.36f));
  int wrap = std::max(8, static_cast<int>(fw * 0.88f));
  SurfacePtr glyphs = text.Render(label, true, px, {255, 250, 236, 255}, wrap, TextCache::Align::Center);
  // Shrinking can change where the lines break, so the label is rendered again at each step
  // instead of computing the size once. Integer division always lowers px here, 10 to 9 and 5 to
  // 4, so the loop ends at 4 at the latest, even if the label is still too big.
  while (glyphs && px > 4 &&
         (static_cast<float>(glyphs->h) > fh * 0.84f || static_cast<float>(glyphs->w) > fw * 0.9f)) {
    px = px * 9 / 10;
    glyphs = text.Render(label, true, px, {255, 250, 236, 255}, wrap, TextCache::Align::Center);
  }
  if (!glyphs) return;
  // The shadow is rendered only once the size is settled, with the same wrap, so its lines match
  // the label's. It is laid down first so that the label covers it.
  SurfacePtr shadow = text.Render(label, true, px, {60, 28, 6, 255}, wrap, TextCache::Align::Center);
  float offset = std::max(1.0f, fh * 0.025f);
  p.Overlay(shadow.get(), fw * 0.5f + offset, fh * 0.5f + offset);
  p.Overlay(glyphs.get(), fw * 0.5f, fh * 0.5f);
}

SurfacePtr LookTextures::Paint(const std::string& face, Color color, int w, int h) {
  // Checked here as well as in Face, because Paint can be called directly. The colour argument has
  // no effect on a stone.
  if (IsStoneFace(face)) return PaintStoneFace(face, w, h);
  if (PictureKeys::IsPicture(face)) return pictures.Paint(face, w, h);
  SurfacePtr surface = SurfacePainter::NewSurface(w, h);
  SurfacePainter p(surface.get());
  float fw = static_cast<float>(w), fh = static_cast<float>(h);
  SDL_Color c = SurfacePainter::FromColor(color);
  if (face == "table") {
    p.FillRoundedRect(0.0f, 0.0f, fw, fh, 0.0f, c);
    p.ShadeRadial(1.2f, 0.7f);
    p.AddGrain(3, 7u);
  } else if (face == "rack") {
    p.FillRoundedGradient(0.0f, 0.0f, fw, fh, fh * 0.1f, SurfacePainter::Scaled(c, 1.3f),
                          SurfacePainter::Scaled(c, 0.85f));
    // Two shelves, one under each row of stones.
    p.FillRoundedRect(fw * 0.01f, fh * 0.46f, fw * 0.98f, fh * 0.05f, fh * 0.02f, SurfacePainter::Scaled(c, 0.55f));
    p.FillRoundedRect(fw * 0.01f, fh * 0.9f, fw * 0.98f, fh * 0.05f, fh * 0.02f, SurfacePainter::Scaled(c, 0.55f));
    p.AddGrain(5, 11u);
    // The ring is drawn last so that neither the gradient nor the shelves cover the rim.
    p.FillRoundedRing(0.0f, 0.0f, fw, fh, fh * 0.1f, std::max(1.0f, fh * 0.02f), SurfacePainter::Scaled(c, 0.5f));
  } else if (face == "namePlate") {
    // A radius of half the height makes the ends full half circles.
    p.FillRoundedRect(0.0f, 0.0f, fw, fh, fh * 0.5f, SurfacePainter::Scaled(c, 0.55f));
    float edge = std::max(1.0f, fh * 0.06f);
    p.FillRoundedGradient(edge, edge, fw - 2.0f * edge, fh - 2.0f * edge, fh * 0.5f - edge,
                          SurfacePainter::Scaled(c, 1.25f), SurfacePainter::Scaled(c, 0.9f));
  } else if (face == "discardSpot") {
    SDL_Color fill = c;
    // The inside gets 30 percent of the ring's alpha, so 255 becomes 76.
    fill.a = static_cast<Uint8>(c.a * 0.3f);
    p.FillRoundedRect(0.0f, 0.0f, fw, fh, fw * 0.14f, fill);
    p.FillRoundedRing(0.0f, 0.0f, fw, fh, fw * 0.14f, std::max(1.5f, fw * 0.05f), c);
  } else if (face == "cover") {
    p.FillRoundedRect(0.0f, 0.0f, fw, fh, fw * 0.14f, c);
  } else if (StartsWith(face, "button:")) {
    // 7 is the length of "button:", so "button:goToTwin" passes on "goToTwin".
    PaintButton(surface, face.substr(7));
  } else {
    p.FillRoundedRect(0.0f, 0.0f, fw, fh, std::min(fw, fh) * 0.12f, c);
  }
  return surface;
}
