#pragma once

#include <concepts>
#include <memory>

#include "runtime/type_id.h"

namespace runtime {

/// Base of whatever a `Ref` can point at.
class Trackable {
 public:
  Trackable() = default;
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;

  /// Expires with this object.
  std::weak_ptr<const void> Life() const { return _life; }

 protected:
  ~Trackable() = default;
  /// Makes every `Ref` read as null ahead of the destructor.
  void ExpireRefs() { _life.reset(); }

 private:
  std::shared_ptr<const void> _life = std::make_shared<char>();
};

[[noreturn]] void ThrowDeadRef(TypeId type);

/// A pointer that reads as null once its target is gone. Dereferencing it then throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::derived_from<U, Trackable> && std::convertible_to<U*, T*>
  Ref(U* target) : _target(target), _life(target ? target->Life() : std::weak_ptr<const void>()) {}
  template <class U>
    requires std::derived_from<U, Trackable> && std::convertible_to<U*, T*>
  Ref(U& target) : Ref(&target) {}
  template <class U>
    requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : _target(other.Get()), _life(other._life) {}
  /// Points at a face or part of `owner`, such as an interface it implements.
  Ref(T* target, const Trackable& owner) : _target(target), _life(owner.Life()) {}

  T* Get() const { return _life.expired() ? nullptr : _target; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const {
    if (!*this) ThrowDeadRef(TypeId::Of<T>());
    return *_target;
  }
  T* operator->() const { return &**this; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  template <class>
  friend class Ref;

  T* _target = nullptr;
  std::weak_ptr<const void> _life;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Trackable> T>
Ref(T&) -> Ref<T>;

}  // namespace runtime
