#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/sprite.h"
#include "engine/math.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "runtime/json.h"

namespace engine {

class TemplateReader;

/// What `Component::Describe` lists its fields to, both to read them from a template and to copy them.
///
/// A field is anything runtime/json.h reads, a `Vec2`, a `Color`, a `SpritePtr`, a `TemplatePtr`, a
/// `runtime::Ref` to a node or a component class, a struct with a `Describe` of its own, or a vector,
/// optional or `shared_ptr<const T>` of those. Copies share what lies behind a `shared_ptr`.
class Settings {
 public:
  template <class T>
  void operator()(std::string_view name, T& field) {
    if (_mode == Mode::Read) {
      if (const auto json = Take(name)) Read(*json, field);
    } else if (_mode == Mode::Collect) {
      _fields.push_back(&field);
    } else {
      if (_mode == Mode::Copy) field = *static_cast<const T*>(_fields[_nextField++]);
      Retarget(field);
    }
  }

  /// True while reading a template: the moment to check settings and derive data from them.
  /// An error thrown then is reported with the file and the node.
  bool IsReading() const { return _mode == Mode::Read; }

 private:
  friend class NodeCopier;
  friend class TemplateReader;
  enum class Mode { Read, Collect, Copy, Retarget };

  template <class T>
  static constexpr bool kIsRef = false;
  template <class T>
  static constexpr bool kIsRef<runtime::Ref<T>> = true;
  template <class T>
  static constexpr bool kIsRecord = requires(T value, Settings settings) { value.Describe(settings); };
  template <class T>
  static constexpr bool kIsList = runtime::detail::List<T> && !std::is_same_v<T, std::string>;

  explicit Settings(Mode mode) : _mode(mode) {}

  std::optional<runtime::JsonReader> Take(std::string_view name);
  /// Reads `json` through `describe`, and fails on a member that it did not ask for.
  void ReadObject(const runtime::JsonReader& json, const std::function<void(Settings&)>& describe) const;
  Node& ReadNode(const runtime::JsonReader& json) const;
  void Read(const runtime::JsonReader& json, Vec2& field) const;
  void Read(const runtime::JsonReader& json, Color& field) const;
  void Read(const runtime::JsonReader& json, SpritePtr& field) const;
  void Read(const runtime::JsonReader& json, TemplatePtr& field) const;

  template <class T>
  void Read(const runtime::JsonReader& json, T& field) const {
    if (json.IsNull()) {
      field = T{};
    } else if constexpr (std::is_same_v<T, runtime::Ref<Node>>) {
      field = ReadNode(json);
    } else if constexpr (kIsRef<T>) {
      field = ReadNode(json).RequireComponent<std::remove_pointer_t<decltype(field.Get())>>();
    } else if constexpr (kIsList<T>) {
      field.clear();
      for (const runtime::JsonReader& element : json.Elements()) Read(element, field.emplace_back());
    } else if constexpr (runtime::detail::Optional<T>) {
      Read(json, field.emplace());
    } else if constexpr (runtime::detail::SmartPointer<T>) {
      const auto made = std::make_shared<std::remove_const_t<typename T::element_type>>();
      Read(json, *made);
      field = made;
    } else if constexpr (kIsRecord<T>) {
      ReadObject(json, [&field](Settings& inner) { field.Describe(inner); });
    } else {
      json.Read(field);
    }
  }

  /// Points references into the copied tree at the copy.
  template <class T>
  void Retarget(T& field) {
    if constexpr (kIsRef<T>) {
      if (const auto copy = _copies->find(field.Get()); copy != _copies->end())
        field = static_cast<decltype(field.Get())>(copy->second);
    } else if constexpr (kIsList<T>) {
      for (auto& element : field) Retarget(element);
    } else if constexpr (runtime::detail::Optional<T>) {
      if (field) Retarget(*field);
    } else if constexpr (kIsRecord<T>) {
      const Mode outer = std::exchange(_mode, Mode::Retarget);
      field.Describe(*this);
      _mode = outer;
    }
  }

  Mode _mode;

  TemplateReader* _reader = nullptr;
  Node* _node = nullptr;
  std::vector<std::pair<std::string_view, runtime::JsonReader>> _unread;

  std::vector<const void*> _fields;
  size_t _nextField = 0;
  const std::unordered_map<const runtime::Trackable*, runtime::Trackable*>* _copies = nullptr;
};

}  // namespace engine
