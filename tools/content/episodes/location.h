#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/episodes/stage.h"

namespace content {

/// A place as all its episodes share it, and what they may add to it.
struct Location {
  Stage stage;
  /// The surfaces on which things may be left lying. Heaps keep to the first.
  std::vector<std::string> floors;
  /// What can be sought here. None of it is in the scenery; episodes that do not seek it use it as clutter.
  std::vector<const Prop*> goals;
  std::vector<const Prop*> clutter;
  std::vector<const Prop*> containers;
  std::vector<const Prop*> heaps;
  /// Each container's picture once it is open.
  std::map<const Prop*, const Prop*> opened;
  /// The "season" rows, which only the lobby's map has.
  std::vector<Row> seasons;
};

/// Carries out `rows`: the shared declarations, then the location's own. The result points into `props`.
Location ComposeLocation(const std::vector<Row>& rows, PropLibrary& props);

}  // namespace content
