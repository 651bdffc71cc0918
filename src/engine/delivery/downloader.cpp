/*
 * Downloads listed files over HTTP and hands each complete body to the cache. `Fetch` returns a
 * shared record that the HTTP callbacks update: progress sets `received`, and the response goes
 * through `Accept` and ends in `Finish`. The downloader itself keeps only weak pointers, so a
 * record lives as long as its callers hold it.
 */
#include "engine/delivery/downloader.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "engine/delivery/remote_download_failure.h"

namespace engine {
namespace {

constexpr int kStallSeconds = 30;
constexpr int kHttpOk = 200;
/// Room for a server's error page, so that its status is reported also for a tiny file.
constexpr uint64_t kErrorPageBytes = 64 * 1024;
constexpr const char* kWrongBytes = "Data Processing Error, see Download Handler error";
constexpr std::string_view kPlainUrlCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~/";

const char* ErrorText(HttpFailure failure) {
  switch (failure) {
    case HttpFailure::MalformedUrl:
      return "Malformed URL";
    case HttpFailure::UnsupportedProtocol:
      return "Unsupported Protocol";
    case HttpFailure::CannotResolveHost:
      return "Cannot resolve destination host";
    case HttpFailure::CannotConnect:
      return "Cannot connect to destination host";
    case HttpFailure::TimedOut:
      return "Request timeout";
    case HttpFailure::CertificateRefused:
      return "SSL CA certificate error";
    case HttpFailure::SecureConnectionFailed:
      return "Unable to complete SSL connection";
    case HttpFailure::TooManyRedirects:
      return "Redirect limit exceeded";
    case HttpFailure::NoData:
      return "Received no data in response";
    case HttpFailure::CutShort:
      return "Failed to receive data";
    // The limit is never below the listed size, so a body beyond it cannot be the listed file.
    case HttpFailure::BodyTooLarge:
      return kWrongBytes;
    default:
      return "Unknown Error";
  }
}

// An empty text means success and raises `received` to the full size, whatever the last progress
// report said; a failure leaves that report standing.
void Finish(Download& download, const CatalogFile& file, const std::string& errorText) {
  download.isOver = true;
  if (errorText.empty())
    download.received = download.size;
  else
    download.failure = std::make_exception_ptr(RemoteDownloadFailure(file.path, errorText));
}

}  // namespace

std::shared_ptr<const Download> Downloader::Fetch(const CatalogFile& file) {
  std::weak_ptr<Download>& known = _downloads[file.path];
  // A download that is over is not joined even while someone still holds it, so asking again after
  // a failure starts a new request.
  if (auto running = known.lock(); running && !running->isOver) return running;

  const auto download = std::make_shared<Download>();
  download->size = file.size;
  known = download;
  if (_baseUrl.empty()) {
    Finish(*download, file, ErrorText(HttpFailure::MalformedUrl));
    return download;
  }

  // The callbacks end with `request`, which the download owns.
  Download& state = *download;
  // `file` is captured by reference, so the catalog that owns it must outlive the request. The
  // callbacks must not hold the shared pointer, or the download would keep itself alive. For a
  // 100-byte file the body limit is 65536 bytes, and an error page of 700 bytes counts as 100
  // received.
  download->request = _http.Get(
      {.url = UrlOf(file),
       .stallSeconds = kStallSeconds,
       .maxBodyBytes = std::max(file.size, kErrorPageBytes),
       .onProgress = [&state](uint64_t bytes) { state.received = std::min(bytes, state.size); }},
      [this, &state, &file](const HttpResponse& response) { Finish(state, file, Accept(file, response)); });
  return download;
}

std::string Downloader::UrlOf(const CatalogFile& file) const {
  std::string url = _baseUrl.ends_with('/') ? _baseUrl : _baseUrl + '/';
  for (const char character : file.path) {
    // Slashes stay, while bytes outside the list become percent codes: "art/big coin" turns into
    // "art/big%20coin".
    if (kPlainUrlCharacters.find(character) != std::string_view::npos)
      url += character;
    else
      url += fmt::format("%{:02X}", static_cast<unsigned char>(character));
  }
  return url;
}

std::string Downloader::Accept(const CatalogFile& file, const HttpResponse& response) {
  if (response.IsConnectionError()) return ErrorText(response.failure);
  if (response.status != kHttpOk) return fmt::format("HTTP status {}", response.status);
  const DownloadCache::Outcome outcome = _cache.Store(file, response.body);
  if (outcome == DownloadCache::Outcome::NotTheListedFile) return kWrongBytes;
  if (outcome == DownloadCache::Outcome::CannotWrite) return "Unable to write data";
  return {};
}

}  // namespace engine
