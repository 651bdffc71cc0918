/*
 * Judges one episode and collects a fault for whatever keeps a player from naming, seeing,
 * reaching or recognising what is sought. Run checks names, icons and clips on the loaded
 * template, then has the surveyor set the episode up and hands the finished survey to the
 * remaining checks. Visibility and look-alikes come from that survey, while positions on the
 * screen are tried against every player view. The two lesson episodes also get a check that their
 * tutorial has a suitable subject.
 */
#include <algorithm>
#include <exception>

#include "content/checks.h"
#include "engine/ui/rect_transform.h"
#include "game/episode/items/decor_view.h"
#include "game/progress/config/item_config.h"
#include "game/progress/items/episode_items_config.h"
#include "game/tutorials/gameplay/gameplay_tutorials.h"
#include "game/tutorials/overlay/view_root.h"

namespace content_check {
namespace {

using namespace engine;
using namespace game;

// Exactly half visible still passes.
constexpr float kLeastVisible = 0.5f;
/// For the item that a tutorial points at.
constexpr float kInTheOpen = 0.9f;
/// The episodes that teach finding an item and opening a producer.
constexpr const char* kItemLesson = "1";
constexpr const char* kProducerLesson = "2";

}  // namespace

Faults EpisodeCheck::Run(const std::string& address) {
  const Place place = PlaceOfEpisode(address);
  Faults faults;
  try {
    const TemplatePtr episode = _content.LoadTemplate(address);
    // Needs only the template, so its faults are kept even if the survey then throws.
    CheckNames(place, episode->Root(), faults);
    const EpisodeSurvey survey = _surveyor.Survey(episode);
    CheckFairness(place, survey, faults);
    if (address == _content.StoryAddress(kItemLesson)) CheckFirstItem(place, survey, faults);
    if (address == _content.StoryAddress(kProducerLesson)) CheckFirstProducer(place, survey, faults);
  } catch (const std::exception& error) {
    // An exception, such as a missing template or an item that never lands, ends the checks of
    // this episode but joins the faults already found.
    faults.Add(place, "{}", error.what());
  }
  return faults;
}

void EpisodeCheck::CheckNames(const Place& place, const Node& episode, Faults& faults) {
  const std::vector<std::string> goals = progress::EpisodeItemsConfig(episode).AllSearchedItemIDs();
  if (goals.empty()) faults.Add(place, "nothing is sought");
  for (const std::string& id : goals) {
    // A missing row and an empty name give the same fault.
    const auto* item = _content.Table<progress::ItemConfig>().TryGetValue(id);
    if (!item || item->ItemName.empty()) faults.Add(place, "the item \"{}\" has no name", id);
    // Icons are found by suffix: the item "key" needs a sprite at the address "key_ui".
    if (!_content.Find(id + "_ui", ResourceType::Sprite))
      faults.Add(place, "the item \"{}\" has no icon", id);
  }
  for (const auto* animal : episode.GetComponentsInChildren<episode::ISoundPlayable>())
    if (!_content.Find(animal->SoundAssetAddress(), ResourceType::AudioClip))
      faults.Add(place, "there is no clip \"{}\"", animal->SoundAssetAddress());
}

void EpisodeCheck::CheckFairness(const Place& place, const EpisodeSurvey& survey, Faults& faults) {
  for (const Sighting& thing : survey.All()) {
    // The message rounds, so a share of 0.496 fails and yet reads as 50%.
    if (thing.visibleShare < kLeastVisible)
      faults.Add(place, "{} is only {:.0f}% visible", thing.label, thing.visibleShare * 100);
    // Each view that cannot show the thing adds its own fault.
    for (const PlayerView& view : _views)
      if (!view.CanShow(thing.box))
        faults.Add(place, "{} cannot be brought clear of the HUD at {}", thing.label, view.Name());
  }
  for (const std::string& label : survey.falseItems)
    faults.Add(place, "the scenery {} has the picture of a sought item", label);
  for (const std::string& labels : survey.crowds) faults.Add(place, "{} take taps at one point", labels);
  for (const std::string& warning : survey.warnings) faults.Add(place, "the game warns: {}", warning);
}

void EpisodeCheck::CheckFirstItem(const Place& place, const EpisodeSurvey& survey, Faults& faults) {
  for (const PlayerView& view : _views) {
    // Only open items compete; producers and their contents are left out. The nearest one can
    // differ between views, as each has its own start position.
    const auto nearest = std::ranges::min_element(survey.openItems, {}, [&](const Sighting& item) {
      return glm::distance(item.position, view.StartPosition());
    });
    // The end test comes first because an episode without open items has no nearest one to read.
    if (nearest == survey.openItems.end() || nearest->visibleShare < kInTheOpen ||
        !view.ShowsAtStart(nearest->box))
      faults.Add(place, "the nearest item must lie in the open, in the first view at {}", view.Name());
  }
}

void EpisodeCheck::CheckFirstProducer(const Place& place, const EpisodeSurvey& survey, Faults& faults) {
  // Only the first producer in tree order counts. Without one of the right type there is nothing
  // to measure the hole against, so the check ends here.
  if (survey.producers.empty() || survey.producers.front().type != progress::ProducingType::AnimatorTap)
    return faults.Add(place, "the first producer must release by animation");

  const TemplatePtr overlay = _content.LoadTemplate("TutorialViewRoot");
  const auto* mask = overlay->Root().GetComponentInChildren<tutorials::TutorialMask>(Node::Search::All);
  // Half the mask's width times the scale, in canvas units: a width of 200 and a scale of 1.5
  // would give 150.
  const float holeRadius = mask->GetNode().Rect().SizeDelta().x / 2 * tutorials::kProducerHoleScale;
  const EpisodeSurvey::Producer& producer = survey.producers.front();
  const Sighting& item = producer.items.front();
  // Distance from the producer to the farthest corner of the item's box. A centre offset of (3,
  // -1) and extents of (1, 0.5) add up to (4, 1.5), a reach of about 4.27.
  const float reach =
      glm::length(glm::abs(item.box.Center() - producer.itself.position) + item.box.Extents());
  // The reach is in world units and the radius in canvas units, whose ratio depends on the screen,
  // so one item may fit in one view and not in another.
  for (const PlayerView& view : _views)
    if (reach > holeRadius * view.WorldPerCanvasUnit())
      faults.Add(place, "{} lies outside the tutorial's hole at {}", item.label, view.Name());
}

}  // namespace content_check
