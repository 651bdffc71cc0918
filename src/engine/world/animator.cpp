/*
 * Poses nodes by sampling keyed tracks, with one playhead for each layer. Play and SetTrigger move
 * a playhead through Enter, Advance carries it on by the frame's time, and Show writes the tracks'
 * values to their nodes. States, clips and triggers refer to each other by name; CheckNames tests
 * these on reading, and an empty name stands for none. Playheads point into the lists of states
 * and clips, which must therefore stay put while playing.
 */
#include "engine/world/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "runtime/log.h"

namespace engine {
namespace {

void SetCoordinate(Node& node, int axis, float value) {
  RectTransform* rect = node.FindRect();
  Vec2 position = rect ? rect->AnchoredPosition() : node.LocalPosition();
  position[axis] = value;
  rect ? rect->SetAnchoredPosition(position) : node.SetLocalPosition(position);
}

// A CanvasGroup has precedence over a Tinted on the same node; with neither, nothing happens.
void SetAlpha(Node& node, float alpha) {
  if (auto* tinted = node.GetComponent<Tinted>(); tinted && !node.GetComponent<CanvasGroup>())
    tinted->SetAlpha(alpha);
  else if (auto* group = node.GetComponent<CanvasGroup>())
    group->SetAlpha(alpha);
}

void Set(Node& node, AnimatedProperty property, float value) {
  switch (property) {
    using enum AnimatedProperty;
    case X:
      return SetCoordinate(node, 0, value);
    case Y:
      return SetCoordinate(node, 1, value);
    case ScaleX:
      return node.SetLocalScale({value, node.LocalScale().y});
    case ScaleY:
      return node.SetLocalScale({node.LocalScale().x, value});
    case Scale:
      return node.SetLocalScale(Vec2(value));
    case Rotation:
      return node.SetLocalRotation(value);
    case Alpha:
      return SetAlpha(node, value);
    case Active:
      return node.SetActive(value != 0);
  }
}

}  // namespace

void Animator::Track::Describe(Settings& setting) {
  setting("Node", node);
  setting("Property", property);
  setting("Ease", ease);
  setting("Keys", keys);
  // ValueAt relies on both conditions: it reads the first key without asking and searches by
  // halves. A key holds its time in x and its value in y.
  if (setting.IsReading() &&
      (keys.empty() || !std::ranges::is_sorted(keys, {}, [](Vec2 key) { return key.x; })))
    throw std::runtime_error("a track needs keys in order of time");
}

float Animator::Track::ValueAt(float time) const {
  // Finds the first key later than `time`. From (0, 0) to (1, 10) a time of 0.25 gives 2.5 when
  // eased linearly. Of two keys at one time the later in the list counts, which makes a jump and
  // keeps the divisor below above zero.
  const auto after = std::ranges::upper_bound(keys, time, {}, [](Vec2 key) { return key.x; });
  if (after == keys.begin()) return after->y;
  const Vec2 before = after[-1];
  // Past the last key its value holds. Active switches at its keys, with nothing in between.
  if (after == keys.end() || property == AnimatedProperty::Active) return before.y;
  return std::lerp(before.y, after->y, runtime::Evaluate(ease, (time - before.x) / (after->x - before.x)));
}

void Animator::Clip::Describe(Settings& setting) {
  setting("Name", name);
  setting("Length", length);
  setting("Loop", loop);
  setting("Tracks", tracks);
}

void Animator::State::Describe(Settings& setting) {
  setting("Name", name);
  setting("Clip", clip);
  setting("Next", next);
}

void Animator::Trigger::Describe(Settings& setting) {
  setting("Name", name);
  setting("State", state);
}

void Animator::Layer::Describe(Settings& setting) {
  setting("Default", defaultState);
  setting("States", states);
  setting("Triggers", triggers);
}

const Animator::State* Animator::Layer::Find(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &State::name);
  return found == states.end() ? nullptr : &*found;
}

void Animator::Describe(Settings& setting) {
  setting("Clips", _clips);
  setting("Layers", _layers);
  // The names link clips and layers, so the check waits until both are read.
  if (setting.IsReading()) CheckNames();
}

void Animator::CheckNames() const {
  const auto check = [](const std::string& name, const void* found) {
    if (!name.empty() && !found) throw std::runtime_error(fmt::format("the animator has no \"{}\"", name));
  };
  for (const Layer& layer : _layers) {
    check(layer.defaultState, layer.Find(layer.defaultState));
    for (const Trigger& trigger : layer.triggers) check(trigger.state, layer.Find(trigger.state));
    for (const State& state : layer.states) {
      check(state.clip, FindClip(state.clip));
      check(state.next, layer.Find(state.next));
    }
  }
}

const Animator::Clip* Animator::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(_clips, name, &Clip::name);
  return found == _clips.end() ? nullptr : &*found;
}

std::vector<Animator::Playhead>& Animator::Playheads() {
  // On first use, since another component's init hook may play before this one's has run.
  if (_playheads.size() != _layers.size()) {
    _playheads.resize(_layers.size());
    for (size_t i = 0; i < _layers.size(); ++i) Enter(i, _layers[i].Find(_layers[i].defaultState), 0);
  }
  return _playheads;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  for (size_t i = 0; i < Playheads().size(); ++i) {
    if (layer != kAnyLayer && static_cast<size_t>(layer) != i) continue;
    // For any layer, the first one that has the state takes it and the search ends.
    if (const State* found = _layers[i].Find(state)) return Enter(i, found, normalizedTime);
  }
  runtime::LogWarning("The animator of {} has no state \"{}\"", GetNode().Path(), state);
}

void Animator::SetTrigger(std::string_view trigger) {
  // Unlike Play this goes through all layers, so one trigger can move several. A trigger without a
  // state puts its layer to rest.
  for (size_t i = 0; i < Playheads().size(); ++i)
    for (const Trigger& known : _layers[i].triggers)
      if (known.name == trigger) Enter(i, _layers[i].Find(known.state), 0);
}

bool Animator::HasTrigger(std::string_view trigger) const {
  return std::ranges::any_of(_layers, [&](const Layer& layer) {
    return std::ranges::find(layer.triggers, trigger, &Trigger::name) != layer.triggers.end();
  });
}

const Animator::Clip* Animator::CurrentClip(int layer) const {
  // Creates no playheads, so it gives null until something has played or advanced.
  return layer >= 0 && static_cast<size_t>(layer) < _playheads.size() ? _playheads[layer].clip : nullptr;
}

void Animator::Enter(size_t layer, const State* state, float normalizedTime) {
  const Clip* clip = state ? FindClip(state->clip) : nullptr;
  // A layer without a clip rests at once, which lets Advance dereference the clip unchecked. A
  // normalized time of 0.5 in a clip of 2 seconds is a time of 1.
  _playheads[layer] = {state, clip, clip ? clip->length * normalizedTime : 0, true, !clip};
  if (IsEnabled()) Show(_playheads[layer]);
}

void Animator::Advance(float deltaTime) {
  for (size_t i = 0; i < Playheads().size(); ++i) {
    Playhead& playhead = _playheads[i];
    if (playhead.resting) continue;
    // A state shows for one frame as it was entered, even when entered at its end.
    const bool justEntered = std::exchange(playhead.justEntered, false);
    if (!justEntered) playhead.time += deltaTime;
    const Clip& clip = *playhead.clip;
    // A time of 2.5 in a loop of 2 seconds becomes 0.5, so the loop does not run out. A length of
    // 0 is left out, since fmod by zero is not a number; such a clip comes to rest.
    if (clip.loop && clip.length > 0) playhead.time = std::fmod(playhead.time, clip.length);
    Show(playhead);
    if (justEntered || playhead.time < clip.length) continue;
    // Set before Enter, which overwrites the same playhead for the next state; that one starts at
    // 0, and time run past the end is dropped. With no next state the layer writes nothing more,
    // and its nodes keep the last pose.
    playhead.resting = true;
    if (!playhead.state->next.empty()) Enter(i, _layers[i].Find(playhead.state->next), 0);
  }
}

void Animator::Show(const Playhead& playhead) const {
  const Clip* clip = playhead.clip;
  if (!clip) return;
  // The frame that runs past the end still shows the end exactly.
  const float time = std::min(playhead.time, clip->length);
  for (const Track& track : clip->tracks)
    if (track.node) Set(*track.node, track.property, track.ValueAt(time));
}

}  // namespace engine
