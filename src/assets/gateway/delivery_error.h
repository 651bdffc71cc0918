#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/delivery/operation_handle.h"

namespace assets {

enum class AssetDeliveryErrorType {
  RequestAborted = 0,
  UnableToWriteData = 1,
  MalformedUrl = 2,
  OutOfMemory = 3,
  NoInternetConnection = 4,
  InvalidRedirect = 5,
  CannotModifyRequest = 6,
  UnsupportedProtocol = 7,
  ErroneousSslCertificate = 8,
  UnableToLoadSslCipher = 9,
  SslCaCertificateError = 10,
  UnrecognizedContentEncoding = 11,
  RequestAlreadyTransmitted = 12,
  InvalidHttpMethod = 13,
  InvalidHeaderName = 14,
  InvalidHeaderValue = 15,
  CannotOverrideSystemHeaders = 16,
  BackendInitializationError = 17,
  CannotResolveProxy = 18,
  CannotResolveHost = 19,
  CannotConnectToHost = 20,
  AccessDenied = 21,
  GenericHttpError = 22,
  UnableToReadData = 23,
  RequestTimeout = 24,
  HttpPostTransmissionError = 25,
  UnableToCompleteSslConnection = 26,
  RedirectLimitExceeded = 27,
  NoDataReceived = 28,
  HostDoesNotSupportSsl = 29,
  FailedToTransmitData = 30,
  FailedToReceiveData = 31,
  LoginFailed = 32,
  SslShutdownFailed = 33,
  InvalidRedirectLimit = 34,
  NotImplemented = 35,
  DataProcessingError = 36,
  UnknownError = 37,
};

/// May be empty.
using DownloadErrorCallback = std::function<void(AssetDeliveryErrorType)>;

/// Tells what kind of download error a failure is.
struct AssetDeliveryError {
  /// Texts compare exactly; any other is `UnknownError`.
  static AssetDeliveryErrorType Map(std::string_view errorText);
  /// The type of the first `RemoteDownloadFailure` among the failure and those nested in it.
  static std::optional<AssetDeliveryErrorType> TryGetDownloadError(std::exception_ptr failure);
  static std::optional<AssetDeliveryErrorType> TryGetDownloadError(
      const engine::AssetOperationHandle<>& handle);
};

}  // namespace assets
