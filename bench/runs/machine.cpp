/*
 * Gives the engine the real desktop's ports, but with this object as the texture loader, so that
 * each loaded texture is remembered with its file. Record uses that table to turn texture pointers
 * into file names, which another process can load.
 */
#include "runs/machine.h"

#include "base/recording.h"
#include "platform/launch_options.h"

namespace bench {

using namespace engine;

Machine::Machine()
    : _settings(platform::ResolveSettings({.dataDir = _data.Path()})),
      _desktop(_settings, glm::ivec2(kWindowWidth, kWindowHeight)) {}

Ports Machine::GetPorts() {
  const Ports real = _desktop.GetPorts();
  return {real.device, real.preferences, real.http, *this, real.audio, real.notifications};
}

std::shared_ptr<ITexture> Machine::Load(const std::filesystem::path& file) {
  auto texture = _desktop.GetPorts().textures.Load(file);
  // Forgets textures that have been freed, so the table does not grow as they come and go.
  std::erase_if(_pages, [](const auto& known) { return known.second.texture.expired(); });
  _pages[texture.get()] = {texture, file};
  return texture;
}

void Machine::Record(const DrawList& list, std::ostream& recording) const {
  RecordedFrame frame;
  for (const DrawBatch& batch : list.Batches()) {
    // Holds only while the engine's vertex has exactly the memory layout of SDL_Vertex.
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(batch.vertices.data());
    const Bounds clip = batch.clip.value_or(Bounds());
    const glm::ivec2 corner(clip.min);
    const glm::ivec2 size(clip.Size());
    // A texture that did not come through Load makes at() throw.
    frame.calls.push_back({batch.texture ? _pages.at(batch.texture).file : "",
                           {corner.x, corner.y, size.x, size.y},
                           {vertices, vertices + batch.vertices.size()},
                           batch.indices});
  }
  frame.Write(recording);
}

}  // namespace bench
