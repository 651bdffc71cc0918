/*
 * Converts between data containers and one JSON text, and announces each conversion to its
 * subscribers. Writing joins the text that each container gives of itself. Reading passes the
 * elements one by one to a converter, which makes a container by the rule for its key and collects
 * problems instead of stopping at them. The resulting provider is announced before the caller
 * receives it. A text that cannot be parsed leaves as an exception before anything is announced.
 */
#include "core/user_data/user_data_serialization.h"

#include <fmt/format.h>

#include "runtime/json.h"

namespace core {
namespace {

using namespace runtime;

constexpr std::string_view kContainersMember = "Containers";

/// Turns the elements of "Containers" into containers, and notes the models that it could not read.
struct DataContainersConverter {
  // An element of no known key gives null, and a known key without "Data" gives a container that
  // has read nothing; both set `isPartlyUnknown`. "Data" that does not fit gives a container and a
  // line in `problems`, but leaves the flag alone.
  std::shared_ptr<IDataContainer> Read(const JsonReader& element) {
    const auto key = element.IsObject() ? element.Find("UniqKey") : std::nullopt;
    const DataContainerType* type = key && key->IsString() ? rules.Find(key->As<std::string>()) : nullptr;
    const auto data = type ? element.Find("Data") : std::nullopt;
    if (!data) isPartlyUnknown = true;
    if (!type) return nullptr;

    std::shared_ptr<IDataContainer> container = type->make();
    // The exception stops here so that one container's bad data does not cost the others theirs.
    try {
      if (data) container->ReadData(*data);
    } catch (const std::exception& error) {
      problems.push_back(fmt::format("{}: {}", type->key, error.what()));
    }
    return container;
  }

  const ConverterRules& rules;
  std::vector<std::string> problems;
  bool isPartlyUnknown = false;
};

class UserDataSerializationService final : public IUserDataSerializationService {
 public:
  explicit UserDataSerializationService(const ConverterRules& rules) : _rules(rules) {}

  std::string Serialize(const IDataContainersProvider& data, ProgressSourceType sourceType) override {
    JsonWriter writer;
    writer.BeginObject();
    writer.Key(kContainersMember);
    writer.BeginArray();
    // A null container is written as a literal null, which keeps the array valid. Read back, it is
    // a null entry again and counts as partly unknown.
    for (const auto& container : data.Containers())
      writer.Raw(container ? container->SerializedData() : "null");
    writer.EndArray();
    writer.EndObject();
    _onSerialized.EmitLogged({writer.Text(), sourceType});
    return writer.Text();
  }

  ReadDocument Deserialize(std::string_view content, ProgressSourceType sourceType) override {
    const JsonDocument document(content, "the saved game");
    DataContainersConverter converter{_rules};
    std::vector<std::shared_ptr<IDataContainer>> entries;
    // Both {} and {"Containers":null} give no entries, but only the first is reported as partly
    // unknown.
    const auto elements = document.Root().Find(kContainersMember);
    if (elements && !elements->IsNull())
      for (const JsonReader& element : elements->Elements()) entries.push_back(converter.Read(element));

    ReadDocument read{DataContainersProvider(entries), std::move(converter.problems),
                      !elements || converter.isPartlyUnknown};
    // Listeners get the provider by reference, so what they change in it is part of what the
    // caller receives.
    OnDeserialize(read.provider, sourceType);
    return read;
  }

  void OnDeserialize(IDataContainersProvider& provider, ProgressSourceType sourceType) override {
    _onDeserialized.EmitLogged({provider, sourceType});
  }

  Observable<ProgressSource<IDataContainersProvider>> OnDeserialized() const override {
    return _onDeserialized;
  }
  Observable<ProgressSource<const std::string>> OnSerialized() const override { return _onSerialized; }

 private:
  const ConverterRules& _rules;
  Subject<ProgressSource<IDataContainersProvider>> _onDeserialized;
  Subject<ProgressSource<const std::string>> _onSerialized;
};

}  // namespace

void UserDataSerializationInstaller::InstallBindings(Container& container) {
  container.Bind<UserDataSerializationService, IUserDataSerializationService>();
}

}  // namespace core
