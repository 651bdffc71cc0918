/*
 * Runs a real HTTP or HTTPS server on the loopback address, with answers that tests can change
 * while it listens. The test's thread writes answers into the shared `State`, and the server's
 * threads read them and note each request under the same mutex. `Accept` creates a new server and
 * its listener thread, and `Refuse` ends both; the port, answers and requests live in `State` and
 * so survive the pair. The `refusing` flag guards both calls against repetition and also wakes
 * stalled responses.
 */
#include "support/platform/loopback_server.h"

// The installed library was compiled with these, and they change the layout of its classes.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <fmt/format.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <csignal>
#include <map>
#include <mutex>
#include <thread>

#include "platform/temporary_folder.h"

namespace support {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";
constexpr const char* kCertificateName = "certificate.pem";
// The certificate is valid from one day before its creation until one day after, so small clock
// differences do not matter.
constexpr long kCertificateSeconds = 24L * 3600;

struct Answer {
  enum class Ending { Whole, Stall, HangUp };

  // The defaults make up the answer for a path that was never set: a 404 with an empty body.
  int status = 404;
  std::string body;
  Ending ending = Ending::Whole;
  std::string location;
};

/// Writes a new key and its self-signed certificate for `kHost` into one PEM file.
void WriteCertificate(const fs::path& file) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> owner(X509_new(), X509_free);
  X509* certificate = owner.get();
  X509_set_version(certificate, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  X509_gmtime_adj(X509_getm_notBefore(certificate), -kCertificateSeconds);
  X509_gmtime_adj(X509_getm_notAfter(certificate), kCertificateSeconds);
  X509_set_pubkey(certificate, key.get());
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1,
                             0);
  // Issuer and subject are the same name, which together with signing by its own key makes the
  // certificate self-signed.
  X509_set_issuer_name(certificate, name);
  // Clients that connect to an IP address check it against the certificate's IP entries, so the
  // common name alone would not do.
  X509_EXTENSION* address =
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, fmt::format("IP:{}", kHost).c_str());
  X509_add_ext(certificate, address, -1);
  // `X509_add_ext` adds a copy, so the original still has to be freed here.
  X509_EXTENSION_free(address);
  X509_sign(certificate, key.get(), EVP_sha256());

  const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new_file(file.c_str(), "w"), BIO_free);
  PEM_write_bio_X509(out.get(), certificate);
  // The key is written without a passphrase into the same file, which `Accept` passes as both
  // certificate and key.
  PEM_write_bio_PrivateKey(out.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
}

}  // namespace

struct LoopbackServer::State {
  void Set(const std::string& path, Answer answer) {
    const std::lock_guard lock(mutex);
    answers[path] = std::move(answer);
  }

  void Respond(const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(mutex);
    requests.push_back(request.path);
    // A copy, because the content provider runs after the lock is released, when `Set` may already
    // have replaced the entry.
    const Answer answer = answers[request.path];
    response.status = answer.status;
    if (!answer.location.empty()) response.set_header("Location", answer.location);
    if (answer.ending == Answer::Ending::Whole) return response.set_content(answer.body, kContentType);
    // The full size is announced, but only half is written: 7 of the 14 bytes of "never finished".
    // Returning false then breaks off the response, so the client sees a body cut short.
    response.set_content_provider(answer.body.size(), kContentType,
                                  [this, answer](size_t, size_t, httplib::DataSink& sink) {
                                    sink.write(answer.body.data(), answer.body.size() / 2);
                                    // Blocks this server thread while `refusing` is false;
                                    // `Refuse` sets the flag and wakes it.
                                    if (answer.ending == Answer::Ending::Stall) refusing.wait(false);
                                    return false;
                                  });
  }

  Scheme scheme = Scheme::Http;
  platform::TemporaryFolder folder;
  int port = 0;
  std::unique_ptr<httplib::Server> server;
  std::thread listener;
  // Starts as true so that the `Accept` in the constructor does not return early.
  std::atomic<bool> refusing = true;

  std::mutex mutex;
  std::map<std::string, Answer> answers;
  std::vector<std::string> requests;
};

LoopbackServer::LoopbackServer(Scheme scheme) : _state(std::make_unique<State>()) {
  // Writing to a connection that the client has closed would otherwise end the whole test process
  // with SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  // Keeps clients that honour this variable from sending loopback requests through a configured
  // proxy.
  setenv("no_proxy", kHost, 1);
  _state->scheme = scheme;
  if (scheme == Scheme::Https) WriteCertificate(CertificateFile());
  Accept();
}

LoopbackServer::~LoopbackServer() { Refuse(); }

std::string LoopbackServer::Url(const std::string& path) const {
  return fmt::format("{}://{}:{}{}", _state->scheme == Scheme::Https ? "https" : "http", kHost, _state->port,
                     path);
}

fs::path LoopbackServer::CertificateFile() const { return _state->folder / kCertificateName; }

void LoopbackServer::Serve(const std::string& path, std::string body, int status) {
  _state->Set(path, {status, std::move(body)});
}

void LoopbackServer::Redirect(const std::string& path, std::string url) {
  _state->Set(path, {.status = 302, .location = std::move(url)});
}

void LoopbackServer::Stall(const std::string& path, std::string body) {
  _state->Set(path, {200, std::move(body), Answer::Ending::Stall});
}

void LoopbackServer::Truncate(const std::string& path, std::string body) {
  _state->Set(path, {200, std::move(body), Answer::Ending::HangUp});
}

void LoopbackServer::Refuse() {
  // Only the call that turns the flag on goes further, so the thread is joined once. The flag must
  // change before `stop` and `join`, as a stalled response would otherwise keep the listener from
  // finishing.
  if (_state->refusing.exchange(true)) return;
  _state->refusing.notify_all();
  _state->server->stop();
  _state->listener.join();
}

void LoopbackServer::Accept() {
  State& state = *_state;
  if (!state.refusing) return;
  const fs::path pem = CertificateFile();
  state.server = state.scheme == Scheme::Https
                     ? std::make_unique<httplib::SSLServer>(pem.c_str(), pem.c_str())
                     : std::make_unique<httplib::Server>();
  // An idle connection kept alive would hold up `Refuse`.
  state.server->set_keep_alive_max_count(1);
  state.server->set_keep_alive_timeout(1);
  state.server->Get(".*", std::bind_front(&State::Respond, &state));
  // The first call takes any free port and stores it; later calls bind that same port, so URLs
  // handed out earlier stay valid.
  const bool bound = state.port == 0 ? (state.port = state.server->bind_to_any_port(kHost)) > 0
                                     : state.server->bind_to_port(kHost, state.port);
  if (!bound) throw std::runtime_error("The loopback server has no port");
  // Cleared before the listener starts, or an early stalled response would find the flag set and
  // hang up at once.
  state.refusing = false;
  // The loop below waits until the server runs, so a `Refuse` straight after this has a running
  // server to stop.
  state.listener = std::thread([&state] { state.server->listen_after_bind(); });
  while (!state.server->is_running()) std::this_thread::yield();
}

std::vector<std::string> LoopbackServer::Requests() const {
  const std::lock_guard lock(_state->mutex);
  return _state->requests;
}

}  // namespace support
