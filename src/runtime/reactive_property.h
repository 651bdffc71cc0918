#pragma once

#include <memory>

#include "runtime/observable.h"

namespace runtime {

/// A value that tells a new subscriber what it holds, then every change.
/// Its read-only face is `const ReactiveProperty<T>&`.
template <class T>
class ReactiveProperty : public Subject<T> {
 public:
  ReactiveProperty() : ReactiveProperty(T{}) {}
  explicit ReactiveProperty(T value) : Subject<T>(std::make_shared<Cell>(std::move(value))) {}

  const T& Value() const { return Stored(); }
  void Set(T value) {
    if (!(Stored() == value)) SetAndForceNotify(std::move(value));
  }
  void SetAndForceNotify(T value) {
    Stored() = value;
    Emit(value);
  }

 private:
  using Subject<T>::Emit;
  using Subject<T>::EmitLogged;

  struct Cell final : detail::Broadcast<T> {
    explicit Cell(T initial) : value(std::move(initial)) {}
    Subscription Subscribe(typename Observable<T>::Handler handler) override {
      const T current = value;
      return this->Add(std::move(handler), &current);
    }
    T value;
  };

  T& Stored() const { return static_cast<Cell&>(*this->_source).value; }
};

}  // namespace runtime
