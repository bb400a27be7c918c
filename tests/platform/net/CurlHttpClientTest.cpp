// The web client on libcurl against a local server: replies, HTTP errors, a dead port, a slow
// server past the time-out, replies past the size limit, and what is never fetched.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/backends/curl/CurlHttpClient.h"
#include "support/LocalHttpServer.h"

using namespace engine;
using testsupport::LocalHttpServer;

namespace {

using Clock = std::chrono::steady_clock;

// Polls as the frame loop would, until the request is done (at most 10 s).
double finish(curl::CurlHttpClient& client, const std::shared_ptr<HttpRequest>& r) {
  const auto start = Clock::now();
  // The request moves on through poll, so the loop has to keep calling it. The 10 s bound turns a
  // request that hangs into a failed test instead of a stuck run, which is why callers still check
  // isDone.
  while (!r->isDone() && Clock::now() - start < std::chrono::seconds(10)) {
    client.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Builds a request with the tests' usual headers. The default limit of 64 * 1024 is the 65536 that
// the size errors below quote, so the two must change together.
HttpGet get(const std::string& url, double timeout = 2, size_t maxBytes = 64 * 1024) {
  HttpGet g;
  g.url = url;
  g.headers = {{"Accept", "*/*"}, {"User-Agent", "MahjongEngine/0.1"}};
  g.timeoutSeconds = timeout;
  g.maxBytes = maxBytes;
  return g;
}

}  // namespace

TEST(CurlHttpClient, RepliesAreTakenOnlyWithASuccessStatusAndWithinTheSizeLimit) {
  LocalHttpServer server;
  const std::string big(3 * 1024 * 1024, 'x');
  server.route("/ok", {200, "<doc>hello</doc>"});
  server.route("/error", {500, "<doc>broken</doc>"});
  server.route("/big", {200, big});
  // Without a declared length nothing announces the 3 MiB in advance, so the limit has to be
  // applied to the bytes as they come in.
  LocalHttpServer::Reply undeclared{200, big};
  undeclared.declareLength = false;
  server.route("/big-undeclared", undeclared);
  // Exactly 65536 bytes, the limit itself, must still be accepted. A comparison that is off by one
  // would fail here.
  server.route("/at-limit", {200, std::string(64 * 1024, 'y')});
  struct Case {
    std::string url;
    bool ok;
    int status;
    std::string errorPart;
  };
  // The status is kept even when the reply is refused: a body that is too long fails with 200. It
  // is 0 when no reply came at all, as with the dead port, whose row only asks for some error
  // text.
  const Case cases[] = {
      {server.url("/ok"), true, 200, ""},
      {server.url("/missing"), false, 404, "HTTP 404"},
      {server.url("/error"), false, 500, "HTTP 500"},
      {server.url("/big"), false, 200, "longer than 65536 bytes"},
      {server.url("/big-undeclared"), false, 200, "longer than 65536 bytes"},
      {server.url("/at-limit"), true, 200, ""},
      {LocalHttpServer::deadUrl("/x"), false, 0, ""},
  };
  curl::CurlHttpClient client;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    auto r = client.get(get(c.url));
    finish(client, r);
    ASSERT_TRUE(r->isDone());
    EXPECT_EQ(r->succeeded(), c.ok) << r->error();
    EXPECT_EQ(r->statusCode(), c.status);
    if (c.ok) {
      EXPECT_TRUE(r->error().empty());
    } else {
      EXPECT_FALSE(r->error().empty());
      EXPECT_TRUE(r->text().empty()) << "nothing of a failed reply is handed on";
    }
    if (!c.errorPart.empty()) {
      EXPECT_NE(r->error().find(c.errorPart), std::string::npos) << r->error();
    }
  }
  // Finished requests, failed ones included, must all have left the client's count of active
  // transfers.
  EXPECT_EQ(client.activeCount(), 0u);
}

TEST(CurlHttpClient, TheRequestSaysWhatItAcceptsAndWhoAsks) {
  LocalHttpServer server;
  server.route("/ok", {200, "<doc/>"});
  curl::CurlHttpClient client;
  auto r = client.get(get(server.url("/ok")));
  finish(client, r);
  const std::vector<LocalHttpServer::Request> seen = server.requests();
  ASSERT_EQ(seen.size(), 1u);
  // The names are looked up in lower case although they were sent as "Accept" and "User-Agent". A
  // header that is missing makes at() throw, which also fails the test.
  const auto& headers = seen[0].headers;
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(headers.at("accept"), "*/*");
  EXPECT_EQ(headers.at("user-agent"), "MahjongEngine/0.1");
  EXPECT_EQ(headers.count("accept-encoding"), 0u) << "no compressed replies, so nothing expands past the limit";
}

TEST(CurlHttpClient, ASlowServerEndsAtTheTimeOutWithoutHoldingUpThePolls) {
  LocalHttpServer server;
  // The third value is the delay before the reply, 3 s, which is longer than the request's
  // time-out of 2 s.
  server.route("/slow", {200, "<doc>late</doc>", 3.0});
  curl::CurlHttpClient client;
  auto r = client.get(get(server.url("/slow"), 2.0));
  // Each poll returns at once: the frame loop never waits on the network.
  const auto before = Clock::now();
  client.poll();
  // Half a second is well under both the time-out and the server's delay, so a poll that waited
  // for either would fail here.
  EXPECT_LT(std::chrono::duration<double>(Clock::now() - before).count(), 0.5);
  const double took = finish(client, r);
  EXPECT_FALSE(r->succeeded());
  EXPECT_EQ(r->statusCode(), 0);
  // The clock in finish starts a little after the request was made, so the measured time can fall
  // slightly short of 2 s.
  EXPECT_GE(took, 1.8) << "not before the time-out";
  EXPECT_LT(took, 3.0) << "the reply at 3 s is not waited for";
}

TEST(CurlHttpClient, OnlyHttpAndHttpsAddressesAreFetchedAndHeadersCannotSmuggleLines) {
  curl::CurlHttpClient client;
  // No poll is made in this loop, so get itself must hand back a request that is already done and
  // failed.
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "http://", "https:///path",
                          "http://host/a b", ""}) {
    SCOPED_TRACE(url);
    auto r = client.get(get(url));
    EXPECT_TRUE(r->isDone()) << "refused at once";
    EXPECT_FALSE(r->succeeded());
  }
  LocalHttpServer server;
  server.route("/ok", {200, "<doc/>"});
  HttpGet g = get(server.url("/ok"));
  // Sent as it stands, the line break in the value would end this header and begin a second Host
  // line. The whole request is refused rather than the value being trimmed, and the server's empty
  // list shows that nothing went out.
  g.headers.push_back({"X-Test", "a\r\nHost: elsewhere"});
  auto r = client.get(g);
  EXPECT_TRUE(r->isDone());
  EXPECT_FALSE(r->succeeded());
  EXPECT_TRUE(server.requests().empty());
}

TEST(CurlHttpClient, ARequestNobodyWaitsForAnyMoreEndsItsTransfer) {
  // A request ends with whoever made it (the routine of a scene that has gone): a silent server
  // must not keep one connection open per visit for ever.
  LocalHttpServer server;
  server.route("/silent", {200, "<doc>never in time</doc>", 5.0});
  curl::CurlHttpClient client;
  // The time-out is 0 and the reply is due only after 5 s, so neither transfer is expected to end
  // by itself during the test. What changes the count below is the dropping of the requests.
  auto kept = client.get(get(server.url("/silent"), 0));
  auto dropped = client.get(get(server.url("/silent"), 0));
  client.poll();
  ASSERT_EQ(client.activeCount(), 2u);
  // Letting go of the last outside pointer is all a caller does to cancel. The client acts on it
  // in its next poll, so the count is read after that.
  dropped.reset();
  client.poll();
  EXPECT_EQ(client.activeCount(), 1u);
  EXPECT_FALSE(kept->isDone()) << "the other transfer goes on";
  kept.reset();
  client.poll();
  EXPECT_EQ(client.activeCount(), 0u);
  EXPECT_FALSE(client.isBusy()) << "the frame loop may sleep again";
}
