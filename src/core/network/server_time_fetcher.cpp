#include "core/network/server_time_fetcher.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "core/network/http_get.h"
#include "runtime/log.h"

namespace core {
namespace {

using namespace runtime;

constexpr std::string_view kTimestampPath = "/session/timestamp";
constexpr size_t kReplyPrefixLength = std::string_view(R"({"timestamp":)").size();
constexpr double kTimeoutSeconds = 5;
constexpr int kFirstErrorStatus = 400;

std::string TimestampUrl(std::string server) {
  while (server.ends_with('/')) server.pop_back();
  if (server.empty() || server.ends_with(kTimestampPath)) return server;
  return fmt::format("{}{}{}", server.find("://") == std::string::npos ? "https://" : "", server,
                     kTimestampPath);
}

double ParseNumber(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  double number = 0;
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, number);
  if (parsed.ec != std::errc() || parsed.ptr != end)
    throw std::invalid_argument("The time server's reply holds no number");
  return number;
}

}  // namespace

DateTime UnixTimeStampToDateTime(std::string_view reply) {
  const bool isTooShort = reply.size() <= kReplyPrefixLength;
  if (reply.size() >= kReplyPrefixLength) reply.remove_prefix(kReplyPrefixLength);
  if (isTooShort)
    LogDebug("TIME{}", reply);
  else
    reply.remove_suffix(1);
  return AddSeconds(DateTime(), ParseNumber(reply));
}

ServerTimeFetcher::ServerTimeFetcher(const engine::AppSettings& settings, engine::IHttpClient& http,
                                     engine::IPreferences& preferences, engine::IDevice& device,
                                     FrameClock& clock)
    : _url(TimestampUrl(settings.timeServerUrl)),
      _http(http),
      _preferences(preferences),
      _device(device),
      _clock(clock) {}

Task<std::optional<DateTime>> ServerTimeFetcher::GetTime(CancellationToken token) {
  try {
    if (_preferences.GetInt(kUseLocalTimeKey) == 1) co_return ToDateTime(_device.Now());
    if (!_url.empty()) co_return co_await Request(std::move(token));
  } catch (const std::exception& error) {
    LogWarning("The server time is not known: {}", error.what());
  }
  co_return std::nullopt;
}

Task<std::optional<DateTime>> ServerTimeFetcher::Request(CancellationToken token) {
  CancellationTokenSource limited({&token, 1});
  const Subscription timeout = _clock.After(kTimeoutSeconds, [&limited] { limited.Cancel(); });
  const auto response = co_await HttpGet(&_http, {.url = _url}, limited.Token());
  if (!response)
    LogDebug("Canceled time parse");
  else if (response->IsConnectionError())
    LogError("Error time parse {}", response->errorText);
  else if (response->status >= kFirstErrorStatus)
    LogError("Error time parse HTTP status {}", response->status);
  else
    co_return UnixTimeStampToDateTime(response->body);
  co_return std::nullopt;
}

}  // namespace core
