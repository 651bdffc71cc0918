/*
 * Plays tweens and sequences on the frame clock. Each step adds the frame's time to a `State` and
 * seeks it there; a sequence passes the seek on to its parts, shifted by their starts. The scope
 * owns a running `State` through `Ownership` until a sequence adopts it, while `Tween` handles
 * hold it weakly. Reaching the end or `Kill` runs `onKill` and emits `ended`; a disposed scope or
 * an expired target ends the tween without either, which `Await` has to detect by polling.
 */
#include "runtime/tween.h"

#include <algorithm>

#include "runtime/waits.h"

namespace runtime {

/// One timeline: a plain tween, or a sequence with its parts. Seeking is a function of time alone,
/// which is what lets sequences nest, loop and run backwards.
class Tween::State final : public Connection, public std::enable_shared_from_this<State> {
 public:
  struct Part {
    double start;
    std::shared_ptr<State> tween;
  };

  /// Ends the tween with its scope, unless a sequence has taken it over.
  struct Ownership final : Connection {
    explicit Ownership(std::shared_ptr<State> owned) : state(std::move(owned)) {}
    void OnEnd() override {
      // The local pointer keeps the state alive while it ends, and the empty field stops `Disown`
      // from coming back here.
      if (const auto owned = std::exchange(state, nullptr)) owned->End();
    }
    std::shared_ptr<State> state;
  };

  static std::shared_ptr<State> Start(TaskScope& owner) {
    auto state = std::make_shared<State>();
    const auto ownership = std::make_shared<Ownership>(state);
    state->_ownership = ownership;
    // Captures a raw pointer, since a shared one would make the state own itself through
    // `_stepping`. The lock taken for each step keeps it alive if a callback ends it.
    state->_stepping = owner.Clock().EveryTweenStep(
        [self = state.get(), &clock = owner.Clock()] { self->shared_from_this()->Step(clock.DeltaTime()); });
    owner.Add(Subscription(ownership));
    return state;
  }

  // With a delay of 0.5, a duration of 2 and 3 loops this is 6.5.
  double Length() const { return delay + duration * std::max(loops, 1); }

  // Takes the part from its scope and clock, so that from now on only this sequence moves it. Its
  // length is read here: later changes to its delay or loops don't stretch the sequence.
  void Add(double start, std::shared_ptr<State> part) {
    part->Disown();
    duration = std::max(duration, start + part->Length());
    parts.push_back({start, std::move(part)});
  }

  void Step(double seconds) {
    if (paused) return;
    _elapsed += seconds;
    Seek(_elapsed);
    if (IsFinished()) Kill();
  }

  // The caller must hold a `shared_ptr` to this state, because `End` lets go of the scope's.
  void Kill() {
    if (!IsLive()) return;
    const Action killed = std::move(onKill);
    End();
    if (killed) killed();
    ended.Emit();
  }

  // Moves to `time`, which still includes the delay. Reaching the end doesn't end the state here,
  // so a looping sequence can rewind a finished part and play it again.
  void Seek(double time) {
    if (target && target->expired()) End();
    if (!IsLive()) return;
    time -= delay;
    if (time < -FrameClock::kTolerance) return Rewind();
    // Runs once, when the tween's turn comes rather than when it is created.
    if (begin) std::exchange(begin, nullptr)();

    // Whole loops behind `time`: with a duration of 2 and 3 loops, time 5 gives 2 and leaves 1
    // second to show. A zero duration finishes its loops at once.
    int done =
        duration > 0 ? static_cast<int>((time + FrameClock::kTolerance) / duration) : std::max(loops, 1);
    if (loops != kForever) done = std::min(done, loops);
    // Seeking backwards takes loops back; a tween still finished after that has nothing to repeat,
    // so its callbacks don't run twice.
    _loopsDone = std::min(_loopsDone, done);
    if (IsFinished()) return;
    while (_loopsDone < done && IsLive()) FinishLoop();
    if (!IsFinished()) Show(time - done * duration);
    Notify(onUpdate);
    if (IsFinished()) Notify(onComplete);
  }

  double duration = 0;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Linear;
  bool paused = false;
  std::optional<std::weak_ptr<const void>> target;
  Action begin;
  std::function<void(float)> apply;
  std::vector<Part> parts;
  double lastAppendStart = 0;
  Action onUpdate, onStepComplete, onComplete, onKill;
  Subject<> ended;

 private:
  bool IsFinished() const { return loops != kForever && _loopsDone >= loops; }

  void Notify(const Action& action) const {
    if (action && IsLive()) action();
  }

  void FinishLoop() {
    // Shown before the count goes up, because `Show` takes the yoyo direction from the loops done
    // so far.
    Show(duration);
    ++_loopsDone;
    Notify(onStepComplete);
    // A time before every part that starts at zero or later rewinds them for the next loop.
    if (!IsFinished() && loopType == LoopType::Restart) ShowParts(-1);
  }

  void Rewind() {
    // A part that has shown nothing since its last rewind must not apply its start value.
    if (!std::exchange(_shown, false)) return;
    _loopsDone = 0;
    if (apply) apply(0);
    ShowParts(-1);
  }

  void Show(double timeInLoop) {
    if (!IsLive()) return;
    _shown = true;
    float progress = duration > 0 ? static_cast<float>(timeInLoop / duration) : 1;
    // Odd loops run mirrored, before easing: 1.5 seconds into a 2-second loop is 0.75, which
    // becomes 0.25.
    if (loopType == LoopType::Yoyo && _loopsDone % 2 == 1) progress = 1 - progress;
    progress = Evaluate(ease, progress);
    if (apply) apply(progress);
    ShowParts(progress * duration);
  }

  void ShowParts(double time) {
    // Going back, the parts are visited in reverse, so where two drive the same thing the one
    // added earlier has the last word.
    const bool backwards = time < std::exchange(_partsTime, time);
    for (size_t i = 0; i < parts.size() && IsLive(); ++i) {
      const Part& part = parts[backwards ? parts.size() - 1 - i : i];
      part.tween->Seek(time - part.start);
    }
  }

  void Disown() {
    _stepping.Dispose();
    if (const auto ownership = _ownership.lock()) {
      // Cleared first, so that ending the ownership leaves this state running inside its new
      // sequence.
      ownership->state = nullptr;
      ownership->End();
    }
  }

  void OnEnd() override { Disown(); }

  std::weak_ptr<Ownership> _ownership;
  Subscription _stepping;
  double _elapsed = 0;
  double _partsTime = -1;
  int _loopsDone = 0;
  bool _shown = false;
};

Tween::Tween(TaskScope& owner, float duration, Action begin, std::function<void(float)> apply) {
  const auto state = State::Start(owner);
  state->duration = std::max(duration, 0.f);
  state->ease = owner.Clock().DefaultEase();
  state->begin = std::move(begin);
  state->apply = std::move(apply);
  _state = state;
}

// Every setter goes through here. On a tween that has ended it changes nothing, yet still returns
// a handle, so chains need no check.
Tween Tween::Change(const std::function<void(State&)>& change) const {
  // The change may destroy this handle.
  Tween self = *this;
  if (const auto state = _state.lock(); state && state->IsLive()) change(*state);
  return self;
}

Tween Tween::SetEase(Ease ease) const {
  return Change([&](State& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return Change([&](State& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  return Change([&](State& state) {
    // Negative means endless, and 0 counts as 1.
    state.loops = loops < 0 ? kForever : std::max(loops, 1);
    state.loopType = type;
  });
}

Tween Tween::SetTarget(const Trackable& target) const {
  return Change([&](State& state) { state.target = target.Life(); });
}

Tween Tween::OnUpdate(Action action) const {
  return Change([&](State& state) { state.onUpdate = std::move(action); });
}

Tween Tween::OnStepComplete(Action action) const {
  return Change([&](State& state) { state.onStepComplete = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
  return Change([&](State& state) { state.onComplete = std::move(action); });
}

Tween Tween::OnKill(Action action) const {
  return Change([&](State& state) { state.onKill = std::move(action); });
}

bool Tween::IsActive() const {
  const auto state = _state.lock();
  return state && state->IsLive();
}

void Tween::Pause() const {
  Change([](State& state) { state.paused = true; });
}

void Tween::Play() const {
  Change([](State& state) { state.paused = false; });
}

void Tween::Kill() const {
  Change([](State& state) { state.Kill(); });
}

void Tween::Complete() const {
  Change([](State& state) {
    // An endless tween has no end to jump to, so it is killed where it stands.
    if (state.loops != kForever) state.Seek(state.Length());
    state.Kill();
  });
}

Task<> Tween::Finished(CancellationToken token) const { return Await(_state, std::move(token)); }

Task<> Tween::Await(std::weak_ptr<State> state, CancellationToken token) {
  Tween tween;
  tween._state = state;
  if (token.IsCancellationRequested()) tween.Kill();
  if (!tween.IsActive()) co_return;

  const Subscription cancellation = token.OnCancelled([tween] { tween.Kill(); });
  bool stoppedSilently = false;
  co_await WaitFor([&](FrameClock& clock, const std::function<void()>& resume) {
    // `ended` reports a finish or a kill, including one by the token, and the wait then returns
    // normally. The check each frame catches an end that emitted nothing, which becomes
    // `OperationCancelled`.
    return Subscription::Both(state.lock()->ended.Subscribe(resume), clock.EveryFrame([&, resume] {
      stoppedSilently = !tween.IsActive();
      if (stoppedSilently) resume();
    }));
  });
  if (stoppedSilently) throw OperationCancelled();
}

Sequence::Sequence(TaskScope& owner) { _state = State::Start(owner); }

Sequence Sequence::Append(const Tween& tween) const {
  // Appending tweens of 1 and 2 seconds, then joining one of 3, gives starts of 0, 1 and 1 and a
  // length of 4.
  Change([](State& state) { state.lastAppendStart = state.duration; });
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  Change([&](State& state) {
    if (tween.IsActive()) state.Add(state.lastAppendStart, tween._state.lock());
  });
  return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
  Change([&](State& state) {
    if (tween.IsActive()) state.Add(atSeconds, tween._state.lock());
  });
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  Change([&](State& state) {
    // Set before the duration grows, so a `Join` after an interval starts together with the
    // interval.
    state.lastAppendStart = state.duration;
    state.duration += seconds;
  });
  return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
  Change([&](State& state) {
    // A zero-length part without scope or clock, finished as soon as the sequence reaches it.
    // Being rewound with the other parts, it runs again in each restarted loop.
    auto callback = std::make_shared<State>();
    callback->onComplete = std::move(action);
    state.lastAppendStart = state.duration;
    state.Add(state.duration, std::move(callback));
  });
  return *this;
}

}  // namespace runtime
