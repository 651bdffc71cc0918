#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/hooks.h"
#include "runtime/json.h"
#include "runtime/observable.h"
#include "runtime/type_id.h"

namespace core {

/// A saved model of any type, or none.
struct UntypedModel {
  runtime::TypeId type = runtime::TypeId::Of<void>();
  std::shared_ptr<void> model;
};

/// One element of the saved document, as loading, overriding and saving see it.
class IDataContainer {
 public:
  virtual ~IDataContainer() = default;

  virtual std::string_view UniqKey() const = 0;
  virtual UntypedModel DataObject() const = 0;
  /// The element's JSON text: "UniqKey" and "Data".
  virtual std::string SerializedData() const = 0;
  /// Reads "Data". When that does not fit the model it throws and nothing changes.
  virtual void ReadData(const runtime::JsonReader& data) = 0;

  virtual runtime::Observable<> OnDataChanged() const = 0;
  virtual runtime::Observable<> OnDataOverride() const = 0;

  /// Takes the model of `source`, or a default one when that has none. Throws for another type of model.
  virtual void Override(const IDataContainer& source) = 0;
  /// The same for a bare model, and without the signal.
  virtual void CreateData(UntypedModel data) = 0;
};

/// How a feature reaches its saved model. It changes the model in place, then calls
/// `ISaveTriggerProvider::RequestSave`. The reference holds until `OnDataOverride`.
template <class Model>
class IUserDataProvider : public IDataContainer {
 public:
  virtual Model& Data() = 0;
  Model& GetData() { return Data(); }
};

class IDefaultProvider {
 public:
  virtual ~IDefaultProvider() = default;
  /// A new container of the same class that holds a default model.
  virtual std::shared_ptr<IDataContainer> GetDefault() const = 0;
};

namespace detail {

[[noreturn]] void ThrowCannotCast(std::string_view from, runtime::TypeId to);
void LogOverride(runtime::TypeId model, const IDataContainer& source);

template <size_t Size>
struct KeyLiteral {
  constexpr KeyLiteral(const char (&key)[Size]) { std::copy_n(key, Size, text); }
  char text[Size];
};

}  // namespace detail

/// Holds one model, whose default is a default-constructed `Model`.
template <class Model>
class DataContainer : public IUserDataProvider<Model>,
                      public IDefaultProvider,
                      public runtime::IInitializable,
                      public runtime::IDisposable {
 public:
  using ModelType = Model;

  Model& Data() final {
    if (!_data) _data = std::make_shared<Model>();
    return *_data;
  }
  UntypedModel DataObject() const final { return {kModelType, _data}; }

  std::string SerializedData() const final {
    runtime::JsonWriter member;
    member.BeginObject();
    member("UniqKey", this->UniqKey());
    member("Data", _data);
    member.EndObject();
    return member.Text();
  }
  void ReadData(const runtime::JsonReader& data) final { data.Read(_data); }

  runtime::Observable<> OnDataChanged() const final { return _onDataChanged; }
  runtime::Observable<> OnDataOverride() const final { return _onDataOverride; }
  void OnDataChangedHandler() { _onDataChanged.Emit(); }

  void Override(const IDataContainer& source) final {
    UntypedModel data = source.DataObject();
    if (data.type != kModelType) detail::ThrowCannotCast(source.UniqKey(), kModelType);
    detail::LogOverride(kModelType, source);
    CreateData(std::move(data));
    _onDataOverride.Emit();
  }
  void CreateData(UntypedModel data) final {
    if (data.model && data.type != kModelType) detail::ThrowCannotCast(data.type.Name(), kModelType);
    _data = data.model ? std::static_pointer_cast<Model>(std::move(data.model)) : std::make_shared<Model>();
  }

  void Initialize() final {
    OnInitialize();
    ObserveChanges();
  }
  void Dispose() override {
    _subscriptions.Dispose();
    _onDataChanged.Dispose();
  }

 protected:
  virtual void OnInitialize() {}
  virtual void ObserveChanges() {}
  runtime::CompositeDisposable& Subscriptions() { return _subscriptions; }

 private:
  static constexpr runtime::TypeId kModelType = runtime::TypeId::Of<Model>();

  std::shared_ptr<Model> _data;
  runtime::Subject<> _onDataChanged;
  runtime::Subject<> _onDataOverride;
  runtime::CompositeDisposable _subscriptions;
};

/// Defines a saved container in one line:
///
///   using CollectionsUserData = core::UserData<"CollectionsUserData", AllCollectionsUserModel>;
///
/// Players' saves hold the key, and an element with an unknown key is dropped: never change one.
template <detail::KeyLiteral Key, class Model>
class UserData final : public DataContainer<Model> {
 public:
  static constexpr std::string_view kUniqKey = Key.text;

  std::string_view UniqKey() const override { return kUniqKey; }
  std::shared_ptr<IDataContainer> GetDefault() const override {
    auto container = std::make_shared<UserData>();
    container->CreateData({});
    return container;
  }
};

}  // namespace core
