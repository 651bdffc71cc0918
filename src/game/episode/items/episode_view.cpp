/*
 * Puts an episode's picture into the scene with a touch surface on its root. Create destroys the
 * copy it made before, instantiates the template found at the settings' address and adds
 * EpisodeBack, which sets up the collider, the renderer and the touch components.
 */
#include "game/episode/items/episode_view.h"

#include "engine/world/box_collider.h"
#include "engine/world/sprite_renderer.h"
#include "game/camera/episode_size.h"
#include "game/camera/touch_provider_view.h"
#include "game/episode/items/wrong_tap.h"
#include "game/episode/loaded_template.h"

namespace game::episode {

using namespace engine;
using namespace runtime;

void EpisodeBack::OnInit() {
  Node& node = GetNode();
  // GetOrAdd keeps a component the template already has and only adjusts it.
  node.GetOrAddComponent<BoxCollider>().SetSize(camera::EpisodeStaticUtils::EpisodeStandardSize);
  // Order -1 draws it behind anything in the Background layer at 0 or above.
  node.GetOrAddComponent<SpriteRenderer>().SetOrder({DrawLayer::Background, -1});
  node.GetOrAddComponent<EpisodeWrongTapDetector>();
  node.GetOrAddComponent<camera::TouchProviderView>();
}

Task<Ref<EpisodeView>> EpisodeViewFactory::Create(flow::IEpisodeSettings settings) {
  if (_view) _view->GetNode().Destroy();
  _view = _instantiator.Instantiate(*LoadedTemplate<EpisodeView>(_assets, _addresses.Address(settings)));
  _view->GetNode().AddComponent<EpisodeBack>();
  co_return _view;
}

}  // namespace game::episode
