#pragma once

#include <string_view>

#include "engine/math.h"
#include "engine/scene/node.h"
#include "runtime/cancellation.h"
#include "runtime/task.h"

namespace engine {
class Animator;
}

namespace core {

/// Fades the sprites of the node and of its active descendants together. The fades stop where they are
/// when `token` is cancelled or the waiting task ends.
runtime::Task<> FadeSpriteRenderers(runtime::Ref<engine::Node> node, float endAlpha, float duration,
                                    runtime::CancellationToken token = {});

/// (0, 0) is the lower left corner and (1, 1) the upper right; a point outside is clamped.
engine::Vec2 WorldPositionForNormalizedPointInRect(const engine::RectTransform& rect, engine::Vec2 point);

/// Magenta when the text is no colour.
engine::Color ParseHtmlStringToColor(std::string_view text);

bool HasParameter(const engine::Animator& animator, std::string_view paramName);
/// These two are in seconds, and 0 when there is no such clip.
float CurrentClipDuration(const engine::Animator& animator, int layer);
float ClipDurationByAnimationName(const engine::Animator& animator, std::string_view name);

}  // namespace core
