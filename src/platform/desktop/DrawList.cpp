/*
 * Recording methods append Commands to one list in call order, and geometry also copies its
 * vertices and indices into two pools that its commands refer to by offset and count. Nothing
 * reaches the renderer until Replay walks the list, so recorded textures must still be alive then.
 * Comparison covers the commands and both pools, so two lists are equal only when the same calls
 * were recorded in the same order.
 */
#include "platform/desktop/DrawList.h"

#include <algorithm>

namespace {
// Compared field by field, as SDL's plain C struct has no operator==. Floats must match exactly,
// and a NaN makes a vertex unequal even to itself.
bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
         a.tex_coord.y == b.tex_coord.y && a.color.r == b.color.r && a.color.g == b.color.g &&
         a.color.b == b.color.b && a.color.a == b.color.a;
}
}  // namespace

void DrawList::Command::SetRect(const SDL_Rect* rect) {
  if (!rect) return;
  hasRect = true;
  x = rect->x;
  y = rect->y;
  w = rect->w;
  h = rect->h;
}

void DrawList::Clear() {
  commands.clear();
  vertices.clear();
  indices.clear();
}

void DrawList::Fill(SDL_Color color) {
  Command c{Kind::Fill};
  c.r = color.r;
  c.g = color.g;
  c.b = color.b;
  c.a = color.a;
  commands.push_back(c);
}

void DrawList::ClipTo(const SDL_Rect* clip) {
  Command c{Kind::ClipTo};
  c.SetRect(clip);
  commands.push_back(c);
}

void DrawList::Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, SDL_Color color) {
  Command c{Kind::Copy};
  c.texture = texture;
  c.SetRect(src);
  c.dx = dst.x;
  c.dy = dst.y;
  c.dw = dst.w;
  c.dh = dst.h;
  c.r = color.r;
  c.g = color.g;
  c.b = color.b;
  c.a = color.a;
  commands.push_back(c);
}

void DrawList::CopyFlipped(SDL_Texture* texture, const SDL_FRect& dst, SDL_Color color, SDL_RendererFlip flip) {
  // Copy pushes the command, and the two lines after it patch that same last entry. The null
  // source leaves hasRect false; Replay draws the whole texture for this kind.
  Copy(texture, nullptr, dst, color);
  commands.back().kind = Kind::CopyFlipped;
  commands.back().flip = flip;
}

void DrawList::Geometry(SDL_Texture* texture, const SDL_Vertex* v, int vertexCount, const int* i, int indexCount) {
  Command c{Kind::Geometry};
  c.texture = texture;
  // Offsets are read before the inserts, so after a first call with 4 vertices and 6 indices the
  // second gets 4 and 6. Pointers would not do, as the vectors may reallocate. The index values
  // stay relative to the call's own vertices, because Replay advances the vertex pointer by
  // firstVertex.
  c.firstVertex = static_cast<int>(vertices.size());
  c.vertexCount = vertexCount;
  c.firstIndex = static_cast<int>(indices.size());
  c.indexCount = indexCount;
  vertices.insert(vertices.end(), v, v + vertexCount);
  indices.insert(indices.end(), i, i + indexCount);
  commands.push_back(c);
}

bool DrawList::operator==(const DrawList& other) const {
  return commands == other.commands && indices == other.indices &&
         std::equal(vertices.begin(), vertices.end(), other.vertices.begin(), other.vertices.end(), SameVertex);
}

void DrawList::Replay(SDL_Renderer* renderer) const {
  for (const Command& c : commands) {
    switch (c.kind) {
      case Kind::Fill:
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderClear(renderer);
        break;
      case Kind::ClipTo: {
        SDL_Rect clip{c.x, c.y, c.w, c.h};
        SDL_RenderSetClipRect(renderer, c.hasRect ? &clip : nullptr);
        break;
      }
      case Kind::Copy:
      case Kind::CopyFlipped: {
        SDL_Rect src{c.x, c.y, c.w, c.h};
        SDL_FRect dst{c.dx, c.dy, c.dw, c.dh};
        // The tint is state kept on the texture, so it is set before each copy; otherwise an
        // earlier command's tint would carry over.
        SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(c.texture, c.a);
        if (c.kind == Kind::Copy)
          SDL_RenderCopyF(renderer, c.texture, c.hasRect ? &src : nullptr, &dst);
        else
          SDL_RenderCopyExF(renderer, c.texture, nullptr, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(c.flip));
        break;
      }
      case Kind::Geometry:
        // Geometry takes its colours from the vertices, so a tint left by an earlier copy is reset
        // to neutral. A null texture is valid here and means plain coloured triangles.
        if (c.texture) {
          SDL_SetTextureColorMod(c.texture, 255, 255, 255);
          SDL_SetTextureAlphaMod(c.texture, 255);
        }
        SDL_RenderGeometry(renderer, c.texture, vertices.data() + c.firstVertex, c.vertexCount,
                           indices.data() + c.firstIndex, c.indexCount);
        break;
    }
  }
}
