/*
 * Instantiates the season map's objects from loaded templates: one shared canvas, clouds by
 * season, and pins placed by the season's area scheme. Pins hang below the canvas, which is built
 * when the first of them asks for it.
 */
#include "game/lobby/map_factories.h"

#include "engine/ui/canvas.h"

namespace game::lobby {

using namespace engine;

Node& EpisodeLauncherViewRootPointFactory::CreateOrGetCached() {
  if (!_root) {
    Canvas& canvas = _instantiator.Instantiate<Canvas>(_assets.GetAsset<Template>("CanvasBubbleRoot"));
    // A world-space canvas needs the camera that views it, so it is set before the node is handed
    // out.
    canvas.SetWorldCamera(&_cameras.MainCamera());
    _root = canvas.GetNode();
  }
  return *_root;
}

Node& CloudsFactory::Create(const std::string& seasonId) {
  return _instantiator.Instantiate(_assets.GetAsset<Template>("Clouds_" + seasonId));
}

Node& EpisodePinFactory::CreatePin(runtime::TypeId type, const std::string& seasonId) {
  Node& parent = _root.CreateOrGetCached();
  const ISeasonAreaScheme& area = _areas.GetSeasonAreaSchemeFor(seasonId);
  auto& pin = _instantiator.Instantiate<EpisodePinView>(_assets.GetAsset<Template>(std::string(type.Name())),
                                                        &parent);
  // Only the unique pin has a place of its own. Narrative and standard pins share the default one,
  // so a season should get just one of those two.
  pin.GetNode().SetPosition(type == runtime::TypeId::Of<StandardEpisodePinViewUnique>()
                                ? area.PositionLocationUniqueVector2()
                                : area.PositionLocationDefaultVector2());
  pin.Initialize(seasonId);
  return pin.GetNode();
}

}  // namespace game::lobby
