/*
 * Runs an HTTP client against a server of its own and checks what it reports for whole answers,
 * failures, redirects and abandoned requests. Each test gets a fresh server and client. Requests
 * that should be answered go through one helper, which starts the request and then polls until the
 * callback has run. The callback must run from a later Poll and not inside Get, so a caller has to
 * keep polling to learn anything.
 */
#include "platform/http_client.h"

#include <gmock/gmock.h>

#include <optional>

#include "support/platform/loopback_server.h"

namespace platform {
namespace {

using namespace engine;
using support::LoopbackServer;
using support::PumpUntil;

// If the pump gives up, value_or turns the missing answer into a default response, so the caller's
// own checks still run instead of reading an empty optional.
HttpResponse Fetch(IHttpClient& client, HttpRequest request) {
  std::optional<HttpResponse> answer;
  const auto pending =
      client.Get(std::move(request), [&](const HttpResponse& response) { answer = response; });
  EXPECT_FALSE(answer) << "answered inside the call";
  EXPECT_TRUE(PumpUntil([&] { client.Poll(); }, [&] { return answer.has_value(); }));
  EXPECT_FALSE(pending.IsLive());
  return answer.value_or(HttpResponse{});
}

class HttpClient : public testing::Test {
 protected:
  LoopbackServer server;
  std::unique_ptr<IHttpClient> client = MakeHttpClient();
};

TEST_F(HttpClient, GivesStatusBodyAndProgressThroughRedirects) {
  // Zero bytes would end the body at once if it were handled as a C string. Its 1,048,576 + 3
  // bytes equal maxBodyBytes exactly, so a body that just reaches the limit must still pass.
  const std::string body = std::string(1 << 20, '\0') + "end";
  server.Serve("/file", body);
  server.Redirect("/old", "/file");
  uint64_t progress = 0;
  const HttpResponse found = Fetch(*client, {.url = server.Url("/old"),
                                             .maxBodyBytes = body.size(),
                                             .onProgress = [&](uint64_t bytes) { progress = bytes; }});
  EXPECT_EQ(found.status, 200);
  // Compared as a bool so that a mismatch does not print a megabyte.
  EXPECT_TRUE(found.body == body);
  EXPECT_EQ(progress, body.size());

  const HttpResponse missing = Fetch(*client, {server.Url("/missing")});
  EXPECT_EQ(missing.status, 404);
  EXPECT_FALSE(missing.IsConnectionError());
}

TEST_F(HttpClient, SaysWhyNoWholeAnswerCame) {
  server.Serve("/large", std::string(101, 'x'));
  server.Truncate("/cut", "half of this");
  server.Stall("/stall");
  server.Redirect("/loop", "/loop");
  server.Redirect("/local", "file:///etc/passwd");
  // One byte too many is enough: 101 against a limit of 100. The stalled path comes twice because
  // timeoutSeconds and stallSeconds must each end a request without the other being set.
  const std::pair<HttpRequest, HttpFailure> cases[] = {
      {{.url = server.Url("/large"), .maxBodyBytes = 100}, HttpFailure::BodyTooLarge},
      {{.url = server.Url("/cut")}, HttpFailure::CutShort},
      {{.url = server.Url("/stall"), .timeoutSeconds = 1}, HttpFailure::TimedOut},
      {{.url = server.Url("/stall"), .stallSeconds = 1}, HttpFailure::TimedOut},
      {{.url = server.Url("/loop")}, HttpFailure::TooManyRedirects},
      {{.url = server.Url("/local")}, HttpFailure::UnsupportedProtocol},
      {{.url = "file:///etc/passwd"}, HttpFailure::UnsupportedProtocol},
      {{.url = "http://"}, HttpFailure::MalformedUrl},
  };
  for (const auto& [request, failure] : cases) {
    const HttpResponse response = Fetch(*client, request);
    EXPECT_EQ(response.failure, failure) << request.url;
    EXPECT_NE(response.errorText, "") << request.url;
    // Whatever arrived before the failure must not be handed out as if it were the answer.
    EXPECT_EQ(response.body, "") << request.url;
  }

  // The same client is used before and after, so a refused connection must not spoil later
  // requests.
  server.Refuse();
  EXPECT_EQ(Fetch(*client, {server.Url("/large")}).failure, HttpFailure::CannotConnect);
  server.Accept();
  EXPECT_EQ(Fetch(*client, {server.Url("/large")}).status, 200);
}

TEST_F(HttpClient, ChecksCertificatesAndStaysSecure) {
  LoopbackServer secure(LoopbackServer::Scheme::Https);
  secure.Serve("/time", "noon");
  // Leads from https to the fixture's plain http server, whose list of requests shows at the end
  // that the redirect was refused before anything was sent there.
  secure.Redirect("/down", server.Url("/time"));
  EXPECT_EQ(Fetch(*client, {secure.Url("/time")}).failure, HttpFailure::CertificateRefused);

  const auto trusting = MakeHttpClient(secure.CertificateFile());
  EXPECT_EQ(Fetch(*trusting, {secure.Url("/time")}).body, "noon");
  EXPECT_EQ(Fetch(*trusting, {secure.Url("/down")}).failure, HttpFailure::UnsupportedProtocol);
  EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

TEST_F(HttpClient, AnAbandonedRequestIsSilentAndMayOutliveTheClient) {
  server.Serve("/a", "a");
  server.Stall("/stall");
  const auto unexpected = [](const HttpResponse&) { ADD_FAILURE() << "an abandoned request reported"; };
  client->Get({server.Url("/a")}, unexpected).Dispose();

  // Declared ahead of the assignment because the progress callback captures it by reference. The
  // callback runs from a later Poll, when the handle is set, and so disposes of its own request
  // while that is being served.
  runtime::Subscription halfway;
  halfway =
      client->Get({.url = server.Url("/a"), .onProgress = [&](uint64_t) { halfway.Dispose(); }}, unexpected);
  ASSERT_TRUE(PumpUntil([&] { client->Poll(); }, [&] { return !halfway.IsLive(); }));

  const auto pending = client->Get({server.Url("/stall")}, unexpected);
  // After one poll the request is under way but unanswered, and the client is destroyed in that
  // state. The handle is then still asked for its state, so it must outlive the client.
  client->Poll();
  client.reset();
  EXPECT_FALSE(pending.IsLive());
}

}  // namespace
}  // namespace platform
