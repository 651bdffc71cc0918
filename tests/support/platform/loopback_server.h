#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/platform/pump_until.h"

namespace support {

/// A web server on 127.0.0.1, running on its own threads. What a path answers can be changed at any time;
/// a path that was given no answer is a 404. Paths start with "/".
class LoopbackServer {
 public:
  enum class Scheme { Http, Https };

  explicit LoopbackServer(Scheme scheme = Scheme::Http);
  ~LoopbackServer();

  /// "http://127.0.0.1:<port>" and the path.
  std::string Url(const std::string& path = "") const;
  /// The self-signed certificate of an HTTPS server. Only a client made with it trusts the server.
  std::filesystem::path CertificateFile() const;

  void Serve(const std::string& path, std::string body, int status = 200);
  void Redirect(const std::string& path, std::string url);
  /// Announces the whole body, sends half of it, and then says nothing more.
  void Stall(const std::string& path, std::string body = "never finished");
  /// Announces the whole body, sends half of it, and hangs up.
  void Truncate(const std::string& path, std::string body);
  /// Refuses all connections until `Accept`; the address stays the same.
  void Refuse();
  void Accept();

  /// The paths asked for so far, in order.
  std::vector<std::string> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace support
