/*
 * Reveals a label by tweening its count of visible characters, one tween at a time.
 */
#include "engine/ui/typewriter.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace engine {

void Typewriter::Play(float charactersPerSecond, std::function<void()> onComplete) {
  const auto count = static_cast<float>(GetNode().RequireComponent<Text>().CharacterCount());
  // 40 characters at 20 per second take 2 seconds; a rate of zero or less asks for 0 seconds.
  PlayFrom(0, charactersPerSecond > 0 ? count / charactersPerSecond : 0, std::move(onComplete));
}

void Typewriter::PlayFrom(int visibleCharacters, float seconds, std::function<void()> onComplete) {
  const runtime::Ref<Text> label = GetNode().RequireComponent<Text>();
  _reveal.Kill();
  label->SetVisibleCharacters(visibleCharacters);
  _reveal = runtime::TweenFromTo(
                Scope(), static_cast<float>(visibleCharacters), static_cast<float>(label->CharacterCount()),
                seconds, [label](float count) { label->SetVisibleCharacters(static_cast<int>(count)); })
                .SetEase(runtime::Ease::Linear)
                .SetTarget(*label)
                .OnComplete([label, onComplete = std::move(onComplete)] {
                  // Lifts the limit altogether, so a longer text set later is not cut at the old
                  // count.
                  label->SetVisibleCharacters(Text::kAllCharacters);
                  if (onComplete) onComplete();
                });
}

}  // namespace engine
