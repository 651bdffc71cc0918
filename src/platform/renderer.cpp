/*
 * Draws batches through SDL and spreads the cost of loading textures. `Load` reads and checks a
 * file but leaves its pixels compressed in a `Texture`; `Draw` uploads it on first use, or
 * `Present` does once loading has paused. The renderer keeps only weak references, so a texture
 * lives as long as its users hold it. A frame is `Draw` followed by `Present`.
 */
#include "platform/renderer.h"

#include <SDL2/SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/sdl_texture.h"
#include "runtime/log.h"

namespace platform {
namespace {

using namespace engine;

// Width to height; a window that is wider than this gets bars at its sides.
constexpr glm::ivec2 kWidestShape{9, 16};
/// Loading has paused when this many frames have gone by without it.
constexpr int kFramesOfPause = 3;
constexpr Rgba kBarColor{0x24, 0x1b, 0x14, 0xff};

// The draw list's vertices go to SDL as they are.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
              offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

SDL_Rect WholePixels(const Bounds& area) {
  const glm::ivec2 min(glm::round(area.min));
  const glm::ivec2 size = glm::ivec2(glm::round(area.max)) - min;
  return {min.x, min.y, size.x, size.y};
}

void SetOpaqueColor(SDL_Renderer* renderer, Rgba color) {
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, SDL_ALPHA_OPAQUE);
}

/// A driver without a graphics card keeps textures on the heap. Left to itself, the C library soon takes
/// blocks of that size for ordinary ones, and then holds on to the memory of pages long freed.
void ReturnLargeBlocksToSystem() {
  // 8 MiB. A page of 2048x2048 takes 16 MiB, so it gets a mapping of its own that goes back to the
  // system when freed. Setting the thresholds also stops glibc from adjusting them by itself.
  constexpr int kLargeBlock = 8 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kLargeBlock);
}

}  // namespace

Viewport Viewport::Fit(glm::ivec2 windowPixels) {
  // A side of zero becomes 1, so the picture is never empty.
  const glm::ivec2 whole = glm::max(windowPixels, 1);
  // Rounded up. A window of 1920x1080 gives (9720 + 15) / 16 = 608, and `left` becomes 656; at
  // 1080x2400 the limit is 1350, so the whole width is used.
  const int widest = (whole.y * kWidestShape.x + kWidestShape.y - 1) / kWidestShape.y;
  const int width = std::min(whole.x, widest);
  return {(whole.x - width) / 2, {width, whole.y}};
}

class Renderer::Texture final : public ITexture {
 public:
  Texture(SDL_Renderer* renderer, const std::filesystem::path& file)
      : _renderer(renderer), _file(file), _waiting(file) {}

  bool IsWaiting() const { return _waiting.has_value(); }

  /// Uploads it when it is still waiting. Null, and logged once, when its pixels turn out damaged.
  SDL_Texture* Get() const {
    // `_waiting` is emptied before the upload starts, so a page that fails is not tried again on
    // every frame. The compressed bytes are freed with the temporary.
    if (_waiting)
      runtime::LogFailures(
          [this] { _texture = LoadTexture(_renderer, *std::exchange(_waiting, std::nullopt)); });
    return _texture.get();
  }

  // If the file can no longer be opened, `emplace` throws with both members empty, and `Draw`
  // skips the texture from then on.
  void Reload() {
    _texture.reset();
    _waiting.emplace(_file);
    Get();
  }

 private:
  SDL_Renderer* _renderer;
  std::filesystem::path _file;
  mutable std::optional<PixelFile> _waiting;
  mutable SdlTexture _texture;
};

Renderer::Renderer(SDL_Window& window)
    : _renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC)) {
  if (!_renderer)
    throw std::runtime_error(fmt::format("The display cannot be drawn on ({}).", SDL_GetError()));
  // SDL reads this hint when a texture is created, so it must be set before the first upload.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Applies to batches without a texture; textures carry their own blend mode.
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  ReturnLargeBlocksToSystem();
}

// SDL destroys the renderer's textures with it, so each `Texture` must be gone by now.
Renderer::~Renderer() { SDL_DestroyRenderer(_renderer); }

std::shared_ptr<ITexture> Renderer::Load(const std::filesystem::path& file) {
  auto texture = std::make_shared<Texture>(_renderer, file);
  // Drops the entries of freed textures, which would otherwise pile up with each scene.
  std::erase_if(_textures, [](const auto& known) { return known.expired(); });
  _textures.push_back(texture);
  _framesSinceLoad = 0;
  return texture;
}

void Renderer::ReloadTextures() {
  for (const auto& known : _textures)
    if (const auto texture = known.lock()) runtime::LogFailures([&] { texture->Reload(); });
}

glm::ivec2 Renderer::WindowPixels() const {
  glm::ivec2 size(0);
  SDL_GetRendererOutputSize(_renderer, &size.x, &size.y);
  return size;
}

void Renderer::Draw(const DrawList& list, const Viewport& viewport) {
  const glm::ivec2 whole = WindowPixels();
  SetOpaqueColor(_renderer, Rgba::From(list.Background()));
  SDL_RenderClear(_renderer);
  // Checking the right side is enough: `left` is rounded down, so a single spare pixel falls on
  // the right, beside a left bar of no width.
  if (const int right = viewport.left + viewport.size.x; right < whole.x) {
    const SDL_Rect bars[] = {{0, 0, viewport.left, whole.y}, {right, 0, whole.x - right, whole.y}};
    SetOpaqueColor(_renderer, kBarColor);
    SDL_RenderFillRects(_renderer, bars, std::size(bars));
  }

  const SDL_Rect picture{viewport.left, 0, viewport.size.x, viewport.size.y};
  // From here on, vertices and clip areas count from the picture's corner and not the window's.
  SDL_RenderSetViewport(_renderer, &picture);
  for (const DrawBatch& batch : list.Batches()) {
    // The cast is unchecked, so a batch may only hold textures that came from `Load`.
    SDL_Texture* texture = batch.texture ? static_cast<const Texture*>(batch.texture)->Get() : nullptr;
    const SDL_Rect clip = WholePixels(batch.clip.value_or(Bounds()));
    // A null texture is fine for a batch that names none, which is drawn in its vertex colors. A
    // batch whose page failed to load is left out.
    if ((batch.texture && !texture) || (batch.clip && SDL_RectEmpty(&clip))) continue;
    SDL_RenderSetClipRect(_renderer, batch.clip ? &clip : nullptr);
    SDL_RenderGeometry(_renderer, texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                       static_cast<int>(batch.vertices.size()), batch.indices.data(),
                       static_cast<int>(batch.indices.size()));
  }
  SDL_RenderSetClipRect(_renderer, nullptr);
  // SDL measures fingers against the viewport, and the window expects them measured against itself.
  SDL_RenderSetViewport(_renderer, nullptr);
}

void Renderer::Present() {
  SDL_RenderPresent(_renderer);
  // After a `Load`, three calls only count; the fourth uploads the first waiting page.
  if (_framesSinceLoad < kFramesOfPause)
    ++_framesSinceLoad;
  else
    UploadOneWaiting();
}

void Renderer::UploadOneWaiting() {
  for (const auto& known : _textures) {
    if (const auto texture = known.lock(); texture && texture->IsWaiting()) {
      texture->Get();
      return;
    }
  }
}

}  // namespace platform
