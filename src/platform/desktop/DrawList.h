#pragma once
#include <vector>

#include <SDL.h>

// One frame's drawing, recorded before it is done, so that a frame that would draw exactly what
// the last one drew can be told apart and skipped. Textures are compared by identity: the
// caches never repaint a texture in place, and one the last frame used is still alive.
class DrawList {
 public:
  void Clear();
  void Fill(SDL_Color color);
  // Later copies are cut to the rectangle (logical pixels); nullptr ends the cut.
  void ClipTo(const SDL_Rect* clip);
  // The texture (or a part of it) over dst, tinted by color and see-through by its alpha.
  void Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, SDL_Color color);
  // The same through SDL's turning copy, which samples differently from the plain one.
  void CopyFlipped(SDL_Texture* texture, const SDL_FRect& dst, SDL_Color color, SDL_RendererFlip flip);
  void Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                int indexCount);

  bool Empty() const { return commands.empty(); }
  bool operator==(const DrawList& other) const;
  // Does it all on the renderer, in the order recorded.
  void Replay(SDL_Renderer* renderer) const;

 private:
  enum class Kind { Fill, ClipTo, Copy, CopyFlipped, Geometry };
  struct Command {
    Kind kind;
    SDL_Texture* texture = nullptr;
    bool hasRect = false;  // the source of a copy, the cut of a clip
    int x = 0, y = 0, w = 0, h = 0;
    float dx = 0, dy = 0, dw = 0, dh = 0;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    int flip = 0;
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    // None leaves hasRect false.
    void SetRect(const SDL_Rect* rect);
    bool operator==(const Command&) const = default;
  };
  std::vector<Command> commands;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};
