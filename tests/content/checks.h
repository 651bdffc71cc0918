#pragma once

#include <string>
#include <vector>

#include "content/episode_survey.h"
#include "content/game_content.h"
#include "content/player_view.h"

// What the content build cannot tell: how the game itself reads, draws and plays what was built.
namespace content_check {

/// Everything in the catalog loads.
Faults CheckCatalog(GameContent& content);
/// What the tables name exists, and the pools' counts are those of the templates.
Faults CheckReferences(GameContent& content);
/// The coins, stars and collections work out as the tutorials and the seasons need.
Faults CheckProgression(GameContent& content);

/// Everything sought can be seen, reached and told from the scenery, and the tutorials find their subjects.
class EpisodeCheck {
 public:
  EpisodeCheck(GameContent& content, std::vector<PlayerView>& views)
      : _content(content), _views(views), _surveyor(content.Folder()) {}

  Faults Run(const std::string& address);

 private:
  void CheckNames(const Place& place, const engine::Node& episode, Faults& faults);
  void CheckFairness(const Place& place, const EpisodeSurvey& survey, Faults& faults);
  void CheckFirstItem(const Place& place, const EpisodeSurvey& survey, Faults& faults);
  void CheckFirstProducer(const Place& place, const EpisodeSurvey& survey, Faults& faults);

  GameContent& _content;
  std::vector<PlayerView>& _views;
  Surveyor _surveyor;
};

}  // namespace content_check
