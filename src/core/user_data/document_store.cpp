/*
 * Moves the document between a provider and the preferences. `Deserialize` settles what
 * `Serialize` has to do before it may overwrite: `_storedTextIsUnknown` is set when the
 * preferences threw, and `_unreadableText` is filled when the text was not understood in full.
 * Both are dealt with before the new document is written.
 */
#include "core/user_data/document_store.h"

#include <stdexcept>

#include "runtime/log.h"

namespace core {
namespace {

using namespace runtime;

constexpr const char* PREFS_KEY = "UserData";
constexpr const char* kUnreadableKey = "UserData.unreadable";

}  // namespace

void PrefsDataSerializationService::Serialize(const IDataContainersProvider& data) {
  // Asks the preferences again. If they throw once more, the exception leaves from here and the
  // flag stays set.
  if (_storedTextIsUnknown && !StoredText().empty())
    throw std::runtime_error("it would replace the game that could not be read at start-up");
  _storedTextIsUnknown = false;
  // Has to come before the write: when the copy fails it throws, and the stored text is still in
  // place.
  CopyUnreadableText();
  _preferences.SetString(PREFS_KEY, _serialization.Serialize(data, ProgressSourceType::Local));
}

std::unique_ptr<DataContainersProvider> PrefsDataSerializationService::Deserialize() {
  std::string text;
  try {
    text = StoredText();
  } catch (const std::exception& error) {
    _storedTextIsUnknown = true;
    LogError("The saved game cannot be reached and is left as it is: {}", error.what());
  }
  auto provider = std::make_unique<DataContainersProvider>(*this);
  // In both cases `provider` is still empty at this point.
  if (text.empty() || !ReadInto(*provider, text))
    _serialization.OnDeserialize(*provider, ProgressSourceType::Local);
  return provider;
}

std::string PrefsDataSerializationService::StoredText() {
  return _preferences.GetString(PREFS_KEY).value_or("");
}

bool PrefsDataSerializationService::ReadInto(DataContainersProvider& provider, const std::string& text) {
  // Only a `JsonError` means unreadable text; other exceptions go on to the caller of
  // `Deserialize`.
  try {
    ReadDocument read = _serialization.Deserialize(text, ProgressSourceType::Local);
    LogDebug("Containers count: {}", read.provider.Containers().Count());
    if (!read.problems.empty())
      SetAside(text, fmt::format("{}", fmt::join(read.problems, "; ")));
    else if (read.isPartlyUnknown)
      KeepCopy(text);
    provider.Clone(std::move(read.provider));
    return true;
  } catch (const JsonError& error) {
    SetAside(text, error.what());
    return false;
  }
}

void PrefsDataSerializationService::SetAside(const std::string& text, std::string_view problem) {
  LogError("The saved game is damaged. Its text is kept, and what cannot be read starts afresh: {}", problem);
  KeepCopy(text);
}

void PrefsDataSerializationService::KeepCopy(const std::string& text) {
  _unreadableText = text;
  // A failed copy does not stop the loading. `_unreadableText` stays set, and the next `Serialize`
  // tries again.
  LogFailures([this] { CopyUnreadableText(); });
}

void PrefsDataSerializationService::CopyUnreadableText() {
  for (int number = 1; _unreadableText; ++number) {
    const std::string key = number == 1 ? kUnreadableKey : fmt::format("{}.{}", kUnreadableKey, number);
    const std::optional<std::string> earlier = _preferences.GetString(key);
    // A slot with another text is skipped, one with the same text is reused. If
    // "UserData.unreadable" and ".2" hold other texts, this one goes to ".3".
    if (earlier && earlier != _unreadableText) continue;
    _preferences.SetString(key, *_unreadableText);
    // Ends the loop, and is reached only if `SetString` did not throw.
    _unreadableText.reset();
  }
}

}  // namespace core
