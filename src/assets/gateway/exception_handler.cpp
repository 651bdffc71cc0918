/*
 * Narrows the gateway's failures down to download errors. The subscription made in the constructor
 * gives each failure a type and emits those that have one, on the same subject that manual calls
 * use; other failures are seen only on the gateway's own event, which is passed through.
 */
#include "assets/gateway/exception_handler.h"

#include "assets/gateway/gateway.h"

namespace assets {

using namespace runtime;

namespace {

class AssetDeliveryExceptionHandler final : public IAssetDeliveryExceptionHandler {
 public:
  explicit AssetDeliveryExceptionHandler(IAssetDeliveryGateway& gateway)
      : _gateway(gateway),
        _failures(gateway.ExceptionEvent().Subscribe([this](const std::exception_ptr& failure) {
          if (const auto type = AssetDeliveryError::TryGetDownloadError(failure)) _onError.Emit(*type);
        })) {}

  Observable<AssetDeliveryErrorType> OnError() const override { return _onError; }
  Observable<std::exception_ptr> OnExceptionEvent() const override { return _gateway.ExceptionEvent(); }
  void ManualExceptionInvoke(AssetDeliveryErrorType errorType) override { _onError.Emit(errorType); }

 private:
  IAssetDeliveryGateway& _gateway;
  // Declared before `_failures` because members are built in order and that subscription's
  // callback emits here.
  Subject<AssetDeliveryErrorType> _onError;
  Subscription _failures;
};

}  // namespace

void AssetDeliveryExceptionHandlerInstaller::InstallBindings(Container& container) {
  container.Bind<AssetDeliveryExceptionHandler, IAssetDeliveryExceptionHandler>();
}

}  // namespace assets
