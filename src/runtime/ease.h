#pragma once

#include <array>

#include "runtime/enum_names.h"

namespace runtime {

/// After `Linear`, each curve comes as in, out and in-out.
enum class Ease {
  // clang-format off
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  // clang-format on
};

std::array<EnumName<Ease>, 31> EnumNames(Ease);

/// The eased progress at `t`: exactly 0 at or below 0, exactly 1 at or above 1.
float Evaluate(Ease ease, float t);

}  // namespace runtime
