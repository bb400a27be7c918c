// WebHttpClient: the game's web requests through the browser's fetch (emscripten's fetch API),
// with the same rules as the desktop's libcurl client: only http and https, the request's
// time-out over the whole transfer, a body past the size limit fails (a declared length past it
// stops the transfer as soon as it is known), any status outside 2xx fails, and no header with a
// line break is sent (nor a User-Agent: the browser sends its own). Replies arrive between frames and are handed to the
// game in poll().
#pragma once

#include <memory>
#include <vector>

#include "platform/net/HttpRequest.h"

struct emscripten_fetch_t;

namespace engine::web {

class WebHttpClient final : public HttpClient {
 public:
  WebHttpClient();
  ~WebHttpClient() override;
  WebHttpClient(const WebHttpClient&) = delete;
  WebHttpClient& operator=(const WebHttpClient&) = delete;

  const char* name() const override { return "fetch"; }
  std::shared_ptr<HttpRequest> get(const HttpGet& request) override;
  void poll() override;
  bool isBusy() const override { return !transfers_.empty(); }

 private:
  struct Transfer;
  static void finished(emscripten_fetch_t* fetch);
  static void progress(emscripten_fetch_t* fetch);
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine::web
