// Web requests: the request's outcome, the address check and the current client.
#include "platform/net/HttpRequest.h"

#include <cctype>

namespace engine {

// Settles requests, checks addresses and chooses the client. A request leaves Running once,
// through succeed or fail, and later calls change nothing, so the first outcome stands. Http::get
// goes to the client that was set, or else to a fallback whose requests have already failed when
// they are returned.
void HttpRequest::succeed(int status, std::string body) {
  if (isDone()) return;
  state_ = State::Succeeded;
  status_ = status;
  body_ = std::move(body);
}

void HttpRequest::fail(std::string error, int status) {
  if (isDone()) return;
  state_ = State::Failed;
  status_ = status;
  body_.clear();
  error_ = std::move(error);
}

bool HttpClient::isFetchable(std::string_view url, std::string* why) {
  auto refuse = [&](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
      return refuse("the address contains spaces or control characters");
  std::string lower;
  for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  size_t rest = 0;
  if (lower.starts_with("https://")) {
    rest = 8;
  } else if (lower.starts_with("http://")) {
    rest = 7;
  } else {
    return refuse("only http and https addresses are fetched");
  }
  if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#')
    return refuse("the address has no host");
  return true;
}

namespace {
// The client of a run without one: nothing leaves the machine.
class NoNetworkClient final : public HttpClient {
 public:
  const char* name() const override { return "none"; }
  std::shared_ptr<HttpRequest> get(const HttpGet& request) override {
    auto r = std::make_shared<HttpRequest>(request.url);
    r->fail("no network");
    return r;
  }
};

// A plain pointer that owns nothing: whoever sets a client must keep it alive until another one,
// or null, is set.
HttpClient*& current() {
  static HttpClient* client = nullptr;
  return client;
}
}  // namespace

std::shared_ptr<HttpRequest> Http::get(const HttpGet& request) {
  return client().get(request);
}

HttpClient& Http::client() {
  static NoNetworkClient none;
  return current() ? *current() : none;
}

void Http::setClient(HttpClient* client) {
  current() = client;
}

}  // namespace engine
