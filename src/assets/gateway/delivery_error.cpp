/*
 * Turns a failed download into an error type by means of its text. The search goes through nested
 * exceptions from the outside in, and `Map` then translates the text of the remote failure it
 * stops at. The two ways of finding nothing differ: an unlisted text still is a download error,
 * `UnknownError`, while a failure with no remote download failure in it gives no type at all.
 */
#include "assets/gateway/delivery_error.h"

#include <array>
#include <utility>

#include "engine/delivery/remote_download_failure.h"

namespace assets {
namespace {

using enum AssetDeliveryErrorType;

// The texts have to equal those of the engine to the letter: "Request timeout" gives
// `RequestTimeout`, but "request timeout" falls through to `UnknownError`. Each entry carries its
// own type, so the order of the table need not follow the enum.
constexpr auto kErrorTexts = std::to_array<std::pair<std::string_view, AssetDeliveryErrorType>>({
    {"Request aborted", RequestAborted},
    {"Unable to write data", UnableToWriteData},
    {"Malformed URL", MalformedUrl},
    {"Out of memory", OutOfMemory},
    {"No Internet Connection", NoInternetConnection},
    {"Encountered invalid redirect (missing Location header?)", InvalidRedirect},
    {"Cannot modify request at this time", CannotModifyRequest},
    {"Unsupported Protocol", UnsupportedProtocol},
    {"Destination host has an erroneous SSL certificate", ErroneousSslCertificate},
    {"Unable to load SSL Cipher for verification", UnableToLoadSslCipher},
    {"SSL CA certificate error", SslCaCertificateError},
    {"Unrecognized content-encoding", UnrecognizedContentEncoding},
    {"Request already transmitted", RequestAlreadyTransmitted},
    {"Invalid HTTP Method", InvalidHttpMethod},
    {"Header name contains invalid characters", InvalidHeaderName},
    {"Header value contains invalid characters", InvalidHeaderValue},
    {"Cannot override system-specified headers", CannotOverrideSystemHeaders},
    {"Backend Initialization Error", BackendInitializationError},
    {"Cannot resolve proxy", CannotResolveProxy},
    {"Cannot resolve destination host", CannotResolveHost},
    {"Cannot connect to destination host", CannotConnectToHost},
    {"Access denied", AccessDenied},
    {"Generic/unknown HTTP error", GenericHttpError},
    {"Unable to read data", UnableToReadData},
    {"Request timeout", RequestTimeout},
    {"Error during HTTP POST transmission", HttpPostTransmissionError},
    {"Unable to complete SSL connection", UnableToCompleteSslConnection},
    {"Redirect limit exceeded", RedirectLimitExceeded},
    {"Received no data in response", NoDataReceived},
    {"Destination host does not support SSL", HostDoesNotSupportSsl},
    {"Failed to transmit data", FailedToTransmitData},
    {"Failed to receive data", FailedToReceiveData},
    {"Login failed", LoginFailed},
    {"SSL shutdown failed", SslShutdownFailed},
    {"Redirect limit is invalid", InvalidRedirectLimit},
    {"Not implemented", NotImplemented},
    {"Data Processing Error, see Download Handler error", DataProcessingError},
    {"Unknown Error", UnknownError},
});

}  // namespace

AssetDeliveryErrorType AssetDeliveryError::Map(std::string_view errorText) {
  for (const auto& [text, type] : kErrorTexts)
    if (text == errorText) return type;
  return UnknownError;
}

// An `exception_ptr` can't be inspected directly, so each pass rethrows it and lets the catch
// clauses sort it. With a remote failure nested in another exception, the first pass steps inwards
// and the second returns the type. A null pointer skips the loop.
std::optional<AssetDeliveryErrorType> AssetDeliveryError::TryGetDownloadError(std::exception_ptr failure) {
  while (failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const engine::RemoteDownloadFailure& remote) {
      // This clause comes first, so a remote failure that itself nests another is judged by its
      // own text.
      return Map(remote.ErrorText());
    } catch (const std::nested_exception& outer) {
      // Null if nothing was being handled when the outer exception was made; the loop then ends.
      failure = outer.nested_ptr();
    } catch (...) {
      failure = nullptr;
    }
  }
  return std::nullopt;
}

std::optional<AssetDeliveryErrorType> AssetDeliveryError::TryGetDownloadError(
    const engine::AssetOperationHandle<>& handle) {
  // An invalid handle is not asked for its failure. A valid one without a failure yields null, and
  // so no type either.
  return handle.IsValid() ? TryGetDownloadError(handle.Failure()) : std::nullopt;
}

}  // namespace assets
