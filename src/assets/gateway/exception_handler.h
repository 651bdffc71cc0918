#pragma once

#include <exception>

#include "assets/gateway/delivery_error.h"
#include "runtime/container.h"
#include "runtime/observable.h"

namespace assets {

/// The download errors of all asset operations, from the moment it is first resolved.
class IAssetDeliveryExceptionHandler {
 public:
  virtual ~IAssetDeliveryExceptionHandler() = default;
  virtual runtime::Observable<AssetDeliveryErrorType> OnError() const = 0;
  /// Every failure that the gateway meets, download error or not.
  virtual runtime::Observable<std::exception_ptr> OnExceptionEvent() const = 0;
  /// Publishes on `OnError` alone.
  virtual void ManualExceptionInvoke(AssetDeliveryErrorType errorType) = 0;
};

struct AssetDeliveryExceptionHandlerInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace assets
