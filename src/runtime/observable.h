#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "runtime/observer_list.h"
#include "runtime/subscription.h"

namespace runtime {

/// The value of a stream that only signals.
struct Unit {
  friend bool operator==(Unit, Unit) = default;
};

/// The subscribing side of a stream: cheap to copy, and safe to keep after its source has died.
/// Handlers take `const T&`, or nothing. More operators are in stream_operators.h.
template <class T = Unit>
class Observable {
 public:
  using Handler = std::function<void(const T&)>;

  class Source {
   public:
    virtual ~Source() = default;
    virtual Subscription Subscribe(Handler handler) = 0;
  };

  /// A stream that never emits.
  Observable() = default;
  explicit Observable(std::shared_ptr<Source> source) : _source(std::move(source)) {}

  /// A stream that calls `subscribe(handler)` for each subscriber.
  static Observable Create(std::function<Subscription(Handler)> subscribe) {
    struct Made final : Source {
      Subscription Subscribe(Handler handler) override { return subscribe(std::move(handler)); }
      std::function<Subscription(Handler)> subscribe;
    };
    auto source = std::make_shared<Made>();
    source->subscribe = std::move(subscribe);
    return Observable(std::move(source));
  }

  template <class F>
  Subscription Subscribe(F handler) const {
    const auto source = _source;
    if (!source) return {};
    if constexpr (std::invocable<F&, const T&>)
      return source->Subscribe(std::move(handler));
    else
      return source->Subscribe([handler = std::move(handler)](const T&) mutable { handler(); });
  }

  /// The usual form: the subscription ends with `owner`.
  template <class F>
  WeakSubscription Subscribe(CompositeDisposable& owner, F handler) const {
    if (owner.IsDisposed()) return {};
    return Subscribe(std::move(handler)).AddTo(owner);
  }

  template <class Predicate>
  Observable Where(Predicate predicate) const {
    return Create([source = *this, predicate](Handler next) {
      return source.Subscribe([predicate, next = std::move(next)](const T& value) mutable {
        if (predicate(value)) next(value);
      });
    });
  }

  template <class Map>
  auto Select(Map map) const {
    using Result = Observable<std::decay_t<std::invoke_result_t<Map, const T&>>>;
    return Result::Create([source = *this, map](typename Result::Handler next) {
      return source.Subscribe([map, next = std::move(next)](const T& value) { next(map(value)); });
    });
  }

  Observable Skip(int count) const {
    return Where([count](const T&) mutable { return count == 0 || (--count, false); });
  }

  Observable Take(int count) const {
    return Where([count](const T&) mutable { return count > 0 && (--count, true); });
  }

 protected:
  std::shared_ptr<Source> _source;
};

namespace detail {

template <class T>
struct Broadcast : Observable<T>::Source {
  Subscription Subscribe(typename Observable<T>::Handler handler) override {
    return Add(std::move(handler), nullptr);
  }
  Subscription Add(typename Observable<T>::Handler handler, const T* first) {
    return observers.Add(
        [handler = std::move(handler)](const void* value) { handler(*static_cast<const T*>(value)); }, first);
  }

  ObserverList observers;
};

}  // namespace detail

/// The emitting side of a stream. Owners keep it private and hand out the `Observable` it is.
/// A handler's error stops the delivery and reaches the caller of `Emit`.
template <class T = Unit>
class Subject : public Observable<T> {
 public:
  Subject() : Subject(std::make_shared<detail::Broadcast<T>>()) {}
  Subject(Subject&&) noexcept = default;
  Subject& operator=(Subject&& other) noexcept {
    Dispose();
    this->_source = std::move(other._source);
    return *this;
  }
  ~Subject() { Dispose(); }

  void Emit(const T& value) const { Deliver(value, ObserverList::OnError::Propagate); }
  void Emit() const
    requires std::same_as<T, Unit>
  {
    Emit(Unit{});
  }
  /// For the frame loop: a handler's error is logged and the others still run.
  void EmitLogged(const T& value) const { Deliver(value, ObserverList::OnError::Log); }

  bool HasObservers() const { return Observers().HasObservers(); }
  /// Ends all subscriptions, present and future.
  void Dispose() {
    if (this->_source) Observers().Close();
  }

 protected:
  explicit Subject(std::shared_ptr<detail::Broadcast<T>> source) : Observable<T>(std::move(source)) {}

 private:
  ObserverList& Observers() const { return static_cast<detail::Broadcast<T>&>(*this->_source).observers; }
  void Deliver(const T& value, ObserverList::OnError onError) const {
    const auto keepAlive = this->_source;
    Observers().Emit(&value, onError);
  }
};

}  // namespace runtime
