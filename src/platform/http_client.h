#pragma once

#include <filesystem>
#include <memory>

#include "engine/ports/http.h"

namespace platform {

/// HTTP on libcurl. Redirects are followed, but never from HTTPS down to HTTP. Certificates are checked
/// against the system's authorities, or against those in the PEM file `authorities` when it is given.
std::unique_ptr<engine::IHttpClient> MakeHttpClient(std::filesystem::path authorities = {});

}  // namespace platform
