// The floor: a bare SDL loop that draws a recording of the game, from the same textures.

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "base/measures.h"
#include "base/recording.h"
#include "platform/sdl_texture.h"

int main(int argc, char** argv) {
  using namespace bench;
  if (argc != 2) {
    fmt::print(stderr, "usage: bench_floor RECORDING\n");
    return EXIT_FAILURE;
  }
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                        kWindowHeight, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) {
    fmt::print(stderr, "{}\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  SDL_ShowWindow(window);
  // SDL gives a texture the scale quality in force at its creation, so the hint must come before
  // the loop that loads them.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

  // Files are loaded on first use, inside the timed frame. In a long recording the median keeps
  // those dear frames out of the figure.
  std::map<std::string, platform::SdlTexture> textures;
  std::vector<double> frameMs;
  std::ifstream recording(argv[1], std::ios::binary);
  for (RecordedFrame frame; frame.Read(recording);) {
    const double start = NowMs();
    SDL_PumpEvents();
    SDL_RenderClear(renderer);
    for (const RecordedFrame::Call& call : frame.calls) {
      // A call for plain colours has an empty name; its entry stays a null texture, with which SDL
      // draws the vertex colours alone.
      platform::SdlTexture& texture = textures[call.textureFile];
      if (!texture && !call.textureFile.empty())
        texture = platform::LoadTexture(renderer, platform::PixelFile(call.textureFile));
      // The clip stays set between calls, so a call without one has to switch it off with null.
      SDL_RenderSetClipRect(renderer, SDL_RectEmpty(&call.clip) ? nullptr : &call.clip);
      SDL_RenderGeometry(renderer, texture.get(), call.vertices.data(),
                         static_cast<int>(call.vertices.size()), call.indices.data(),
                         static_cast<int>(call.indices.size()));
    }
    SDL_RenderPresent(renderer);
    frameMs.push_back(NowMs() - start);
    // A bare clock reading, from which bench_figures subtracts the moment it started this process.
    if (frameMs.size() == 1) Report("first_frame_at", NowMs());
  }
  // A recording without one whole frame leaves the list empty, and Median then throws instead of
  // giving a figure.
  Report("frame_ms", Median(frameMs));
  Report("peak_mb", PeakResidentMb());
}
