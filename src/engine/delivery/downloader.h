#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/delivery/catalog.h"
#include "engine/delivery/download_cache.h"
#include "engine/ports/http.h"

namespace engine {

/// One file on its way into the cache. Dropping the last pointer to it abandons the request.
struct Download {
  uint64_t size = 0;
  uint64_t received = 0;
  bool isOver = false;
  /// A `RemoteDownloadFailure`, or nothing.
  std::exception_ptr failure;
  runtime::Subscription request;
};

/// Fetches remote files from a static web server. It outlives its downloads' requests.
class Downloader {
 public:
  Downloader(IHttpClient& http, std::string baseUrl, DownloadCache& cache)
      : _http(http), _baseUrl(std::move(baseUrl)), _cache(cache) {}

  /// Joins the file's download when one is under way.
  std::shared_ptr<const Download> Fetch(const CatalogFile& file);

 private:
  std::string UrlOf(const CatalogFile& file) const;
  /// The error text, empty when the file is in the cache now.
  std::string Accept(const CatalogFile& file, const HttpResponse& response);

  IHttpClient& _http;
  std::string _baseUrl;
  DownloadCache& _cache;
  std::map<std::string, std::weak_ptr<Download>> _downloads;
};

}  // namespace engine
