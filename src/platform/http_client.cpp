/*
 * Runs HTTP requests on libcurl's multi interface without blocking, driven by calls to `Poll`.
 * `Get` adds a `Transfer`, and each poll lets libcurl move data, marks finished transfers, reports
 * to their callers and then drops the ones no longer live. Callers hear of progress and results
 * only from `Report`, never from inside a libcurl callback. A transfer ends once, by reporting its
 * result or by being abandoned, and then gives up its handle and callbacks.
 */
#include "platform/http_client.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <optional>
#include <stdexcept>
#include <vector>

#include "runtime/log.h"

namespace platform {
namespace {

using namespace engine;
using namespace runtime;
using Clock = std::chrono::steady_clock;
using OnDone = std::function<void(const HttpResponse&)>;

constexpr long kMaxRedirects = 16;
/// A poll reads a bounded number of buffers, so their size limits the speed of a download.
constexpr long kReceiveBufferBytes = 256L * 1024;

HttpFailure FailureOf(CURLcode code) {
  switch (code) {
    case CURLE_OK:
      return HttpFailure::None;
    case CURLE_URL_MALFORMAT:
      return HttpFailure::MalformedUrl;
    case CURLE_UNSUPPORTED_PROTOCOL:
      return HttpFailure::UnsupportedProtocol;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return HttpFailure::CannotResolveHost;
    case CURLE_COULDNT_CONNECT:
      return HttpFailure::CannotConnect;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpFailure::TimedOut;
    case CURLE_PEER_FAILED_VERIFICATION:
      return HttpFailure::CertificateRefused;
    case CURLE_SSL_CONNECT_ERROR:
      return HttpFailure::SecureConnectionFailed;
    case CURLE_TOO_MANY_REDIRECTS:
      return HttpFailure::TooManyRedirects;
    case CURLE_GOT_NOTHING:
      return HttpFailure::NoData;
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
      return HttpFailure::CutShort;
    case CURLE_WRITE_ERROR:  // The only reason for which `OnBody` refuses data.
      return HttpFailure::BodyTooLarge;
    default:
      return HttpFailure::Other;
  }
}

/// One request. It is live until it has reported or been abandoned.
class Transfer final : public Connection {
 public:
  Transfer(CURLM* multi, HttpRequest request, OnDone onDone, const std::filesystem::path& authorities)
      : _multi(multi), _request(std::move(request)), _onDone(std::move(onDone)) {
    const bool secure = strncasecmp(_request.url.c_str(), "https:", 6) == 0;
    Set(CURLOPT_URL, _request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began on https may not be redirected to plain http; it fails with an
    // unsupported protocol instead.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    // libcurl takes 0 as no limit on the whole transfer.
    Set(CURLOPT_TIMEOUT, static_cast<long>(_request.timeoutSeconds));
    Set(CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Without this, abandoning a request blocks until its name look-up returns.
    Set(CURLOPT_QUICK_EXIT, 1L);
    if (!authorities.empty()) Set(CURLOPT_CAINFO, authorities.c_str());
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    // libcurl keeps this raw pointer, so the object must not move. The client holds transfers by
    // `shared_ptr`, and their addresses survive a growing vector.
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_PRIVATE, this);
    // A failure here is only noted; the next poll reports it like any other result.
    if (curl_multi_add_handle(_multi, _easy) != CURLM_OK) _result = CURLE_FAILED_INIT;
  }

  // Just records the result, so no caller's code runs while `Poll` is still reading libcurl's
  // messages.
  static void MarkFinished(CURL* easy, CURLcode result) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
    transfer->_result = result;
  }

  /// Tells the caller what is new. Either callback may abandon the request.
  void Report() {
    if (IsLive() && _request.onProgress && _body.size() != _reportedBytes) {
      _reportedBytes = _body.size();
      // The callback may abandon the request, and `OnEnd` then clears `_request.onProgress`. The
      // copy keeps the running function alive.
      const auto onProgress = _request.onProgress;
      LogFailures([&] { onProgress(_reportedBytes); });
    }
    // A result that has already arrived wins over a stall.
    if (!_result && HasStalled()) _result = CURLE_OPERATION_TIMEDOUT;
    // Checked again because the progress callback may have ended the request.
    if (!IsLive() || !_result) return;

    // The response and the callback are taken out first, since `End` frees the handle and clears
    // both. `onDone` then runs on a request that is already over.
    const HttpResponse response = TakeResponse(*_result);
    const OnDone onDone = std::move(_onDone);
    End();
    LogFailures([&] { onDone(response); });
  }

 private:
  static size_t OnBody(char* data, size_t, size_t size, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Subtracting avoids an overflow in the sum, and the body never exceeds the limit, so the
    // difference cannot wrap. With a limit of 100 bytes and 90 stored, a chunk of 10 fits and one
    // of 11 is refused.
    if (size > transfer._request.maxBodyBytes - transfer._body.size()) return CURL_WRITEFUNC_ERROR;
    transfer._body.append(data, size);
    transfer._lastArrival = Clock::now();
    return size;
  }

  // `curl_easy_setopt` is variadic and converts nothing, so numbers must be passed as `long`,
  // hence the `1L` above.
  void Set(CURLoption option, auto value) { curl_easy_setopt(_easy, option, value); }

  // 0 or less turns the check off. The clock starts when the transfer is made, so time spent
  // connecting counts as well.
  bool HasStalled() const {
    return _request.stallSeconds > 0 &&
           Clock::now() - _lastArrival > std::chrono::seconds(_request.stallSeconds);
  }

  // An HTTP error such as 404 is not a failure here: it arrives with its status and body. When the
  // transfer itself fails, the partial body is withheld and `errorText` is set.
  HttpResponse TakeResponse(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.failure = FailureOf(result), .status = static_cast<int>(status)};
    if (response.failure == HttpFailure::None)
      response.body = std::move(_body);
    else if (response.failure == HttpFailure::BodyTooLarge)
      response.errorText = fmt::format("The answer is longer than {} bytes", _request.maxBodyBytes);
    else
      response.errorText = curl_easy_strerror(result);
    return response;
  }

  void OnEnd() override {
    // The handle must leave the multi handle before it is cleaned up. Clearing the callbacks
    // afterwards releases whatever they captured.
    curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(std::exchange(_easy, nullptr));
    _body = std::string();
    _request.onProgress = nullptr;
    _onDone = nullptr;
  }

  CURLM* _multi;
  CURL* _easy = curl_easy_init();
  HttpRequest _request;
  OnDone _onDone;
  std::string _body;
  size_t _reportedBytes = 0;
  Clock::time_point _lastArrival = Clock::now();
  std::optional<CURLcode> _result;
};

class CurlClient final : public IHttpClient {
 public:
  explicit CurlClient(std::filesystem::path authorities) : _authorities(std::move(authorities)) {}

  ~CurlClient() override {
    // Transfers end first, because each one still needs the multi handle to detach itself.
    for (const auto& transfer : _transfers) transfer->End();
    if (!_multi) return;
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
  }

  Subscription Get(HttpRequest request, OnDone onDone) override {
    // `Multi()` is evaluated before the constructor of `Transfer` runs, so libcurl is initialised
    // before `curl_easy_init`.
    return Subscription(_transfers.emplace_back(
        std::make_shared<Transfer>(Multi(), std::move(request), std::move(onDone), _authorities)));
  }

  void Poll() override {
    // Before the first request `_multi` is null, and this return keeps it from libcurl.
    if (_transfers.empty()) return;
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count))
      if (message->msg == CURLMSG_DONE) Transfer::MarkFinished(message->easy_handle, message->data.result);

    // By index: callbacks may start requests, which wait for the next poll.
    for (size_t i = 0, started = _transfers.size(); i < started; ++i) _transfers[i]->Report();
    // Finished and abandoned transfers are removed only here, after the loop, so the indices above
    // stay valid.
    std::erase_if(_transfers, [](const auto& transfer) { return !transfer->IsLive(); });
  }

 private:
  /// libcurl starts with the first request, which a game without hosts never makes.
  CURLM* Multi() {
    if (_multi) return _multi;
    // A TLS write to a connection that the server has closed would otherwise end the process.
    std::signal(SIGPIPE, SIG_IGN);
    // If either step fails, `_multi` stays null, and the next request tries again.
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) _multi = curl_multi_init();
    if (!_multi) throw std::runtime_error("libcurl cannot start");
    return _multi;
  }

  std::filesystem::path _authorities;
  CURLM* _multi = nullptr;
  std::vector<std::shared_ptr<Transfer>> _transfers;
};

}  // namespace

std::unique_ptr<IHttpClient> MakeHttpClient(std::filesystem::path authorities) {
  return std::make_unique<CurlClient>(std::move(authorities));
}

}  // namespace platform
