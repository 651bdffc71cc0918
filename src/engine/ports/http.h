#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/subscription.h"

namespace engine {

/// Why no complete answer came.
enum class HttpFailure {
  None,
  MalformedUrl,
  UnsupportedProtocol,
  CannotResolveHost,
  CannotConnect,
  TimedOut,
  CertificateRefused,
  SecureConnectionFailed,
  TooManyRedirects,
  NoData,
  CutShort,
  BodyTooLarge,
  Other,
};

struct HttpRequest {
  std::string url;
  /// For the whole request; 0 is no limit.
  int timeoutSeconds = 0;
  /// For a stretch in which nothing arrives; 0 is no limit.
  int stallSeconds = 0;
  size_t maxBodyBytes = 64 * 1024;
  /// Told the bytes of the body received so far.
  std::function<void(uint64_t)> onProgress;
};

struct HttpResponse {
  HttpFailure failure = HttpFailure::None;
  std::string errorText;
  int status = 0;
  std::string body;

  bool IsConnectionError() const { return failure != HttpFailure::None; }
};

/// GET over HTTP and HTTPS, with the usual certificate checks.
class IHttpClient {
 public:
  virtual ~IHttpClient() = default;
  /// The callbacks run from a later `Poll`. Disposing the result abandons the request, silently.
  virtual runtime::Subscription Get(HttpRequest request, std::function<void(const HttpResponse&)> onDone) = 0;
  /// Called by the engine once a frame; never blocks.
  virtual void Poll() = 0;
};

}  // namespace engine
