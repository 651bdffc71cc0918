#pragma once

#include <optional>

#include "engine/ports/http.h"
#include "runtime/cancellation.h"
#include "runtime/task.h"

namespace core {

/// The answer, or none when `token` was cancelled first; the request is then abandoned.
runtime::Task<std::optional<engine::HttpResponse>> HttpGet(engine::IHttpClient* http,
                                                           engine::HttpRequest request,
                                                           runtime::CancellationToken token);

}  // namespace core
