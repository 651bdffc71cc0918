/*
 * Turns the client's callback into an awaitable answer.
 */
#include "core/network/http_get.h"

#include "core/common/cancellation_sources.h"
#include "runtime/waits.h"

namespace core {

using namespace runtime;

Task<std::optional<engine::HttpResponse>> HttpGet(engine::IHttpClient* http, engine::HttpRequest request,
                                                  CancellationToken token) {
  std::optional<engine::HttpResponse> answer;
  const auto send = [&](FrameClock&, std::function<void()> resume) {
    return http->Get(std::move(request), [&answer, resume = std::move(resume)](const auto& response) {
      // Stored before resuming, because the waiting coroutine reads it as soon as it goes on.
      answer = response;
      resume();
    });
  };
  // The lambda's references stay valid, since this frame is suspended here. After a cancellation
  // `answer` is still empty.
  co_await UntilCancelled(WaitFor(send, std::move(token)));
  co_return answer;
}

}  // namespace core
