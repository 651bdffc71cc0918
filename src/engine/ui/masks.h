#pragma once

#include "engine/draw/visual.h"

namespace engine {

/// The UI below it shows, and catches touches, only inside its rectangle.
class RectMask final : public ViewModifier {
 public:
  Grouping Apply(ViewState& state) const override;
};

/// Cuts the ellipse of its rectangle out of the plain images below it, and lets touches through there.
class HoleMask final : public ViewModifier {
 public:
  Grouping Apply(ViewState& state) const override;
};

}  // namespace engine
