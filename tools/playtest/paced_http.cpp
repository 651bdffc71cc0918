/*
 * Wraps a client so that polling waits in real time while requests run, which it tells from the
 * number of callbacks that hold a shared token.
 */
#include "playtest/paced_http.h"

#include <chrono>
#include <thread>

namespace playtest {
namespace {

using namespace engine;

class PacedHttp final : public IHttpClient {
 public:
  PacedHttp(std::unique_ptr<IHttpClient> real, double frameSeconds)
      : _real(std::move(real)), _frame(frameSeconds) {}

  runtime::Subscription Get(HttpRequest request, std::function<void(const HttpResponse&)> onDone) override {
    // The client drops the callback, and with it the token, when the request ends or is abandoned.
    return _real->Get(std::move(request), [token = _underWay, onDone = std::move(onDone)](
                                              const HttpResponse& response) { onDone(response); });
  }

  void Poll() override {
    // The member itself counts as 1, so two requests make 3. There is one sleep per poll however
    // many run, and none when idle.
    if (_underWay.use_count() > 1) std::this_thread::sleep_for(_frame);
    _real->Poll();
  }

 private:
  std::unique_ptr<IHttpClient> _real;
  std::chrono::duration<double> _frame;
  // Only its use count matters; the character is never read.
  std::shared_ptr<char> _underWay = std::make_shared<char>();
};

}  // namespace

std::unique_ptr<IHttpClient> MakePacedHttp(std::unique_ptr<IHttpClient> real, double frameSeconds) {
  return std::make_unique<PacedHttp>(std::move(real), frameSeconds);
}

}  // namespace playtest
