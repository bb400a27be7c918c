// HttpRequest: one web request of the game (a GET with headers, a time-out and a size limit),
// polled by the frame loop and awaited by a routine without blocking the frame.
//
//   auto request = engine::Http::get({url, {{"Accept", "*/*"}}, /*timeoutSeconds=*/2});
//   co_await engine::waitFor(request);
//   if (request->succeeded()) use(request->text()); else Log::write(request->error());
//
// Every reply is treated as outside input: only http and https addresses are fetched, an HTTP
// error status (4xx, 5xx, or any other status than 2xx) is a failure, a reply longer than the
// request's size limit is cut off and fails, and a request that runs past its time-out fails.
// The current client is the engine's (libcurl in a window, an offline twin in headless runs).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct HttpGet {
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  double timeoutSeconds = 0;  // the whole request, connection included; 0: none
  size_t maxBytes = kDefaultMaxBytes;
  static constexpr size_t kDefaultMaxBytes = 1u << 20;  // 1 MiB
};

class HttpRequest {
 public:
  explicit HttpRequest(std::string url) : url_(std::move(url)) {}

  const std::string& url() const { return url_; }
  bool isDone() const { return state_ != State::Running; }
  bool succeeded() const { return state_ == State::Succeeded; }
  // The HTTP status of the reply; 0 when no reply came (no network, a refused address, time-out).
  int statusCode() const { return status_; }
  // The body of a successful reply.
  const std::string& text() const { return body_; }
  // What went wrong, for the log ("HTTP 404", "Timeout was reached", ...); empty on success.
  const std::string& error() const { return error_; }

  // ---- set by clients -----------------------------------------------------------------------------
  void succeed(int status, std::string body);
  void fail(std::string error, int status = 0);

 private:
  enum class State { Running, Succeeded, Failed };
  std::string url_;
  State state_ = State::Running;
  int status_ = 0;
  std::string body_;
  std::string error_;
};

// Where requests go: libcurl, or a twin for headless runs and tests.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual const char* name() const = 0;
  // Starts a GET; the request finishes in a later poll (at once when the address is refused).
  // The client does not keep the request alive: once its caller lets go of it (a routine of a
  // scene that has gone), the transfer ends.
  virtual std::shared_ptr<HttpRequest> get(const HttpGet& request) = 0;
  // Advances the transfers without waiting (the frame loop calls it once per frame).
  virtual void poll() {}
  // Whether a transfer is under way, which the frame loop must keep polling instead of sleeping.
  virtual bool isBusy() const { return false; }

  // Whether the game may fetch this address: http or https with a host. Sets `why` when not.
  static bool isFetchable(std::string_view url, std::string* why = nullptr);
};

class Http {
 public:
  // A GET through the engine's current client.
  static std::shared_ptr<HttpRequest> get(const HttpGet& request);
  static HttpClient& client();
  static void setClient(HttpClient* client);  // null: every request fails ("no network")
};

}  // namespace engine
