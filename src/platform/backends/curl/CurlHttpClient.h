// CurlHttpClient: web requests on libcurl's multi interface, advanced by the frame loop's poll
// without threads and without waiting.
//
// Replies are outside input: only http and https are spoken (redirects too, at most five), the
// body is not decompressed, a body past the request's size limit stops the transfer and fails it,
// and any status outside 2xx fails the request (libcurl itself would report a 404 as a success).
#pragma once

#include <memory>
#include <vector>

#include "platform/net/HttpRequest.h"

namespace engine::curl {

class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  const char* name() const override { return "curl"; }
  std::shared_ptr<HttpRequest> get(const HttpGet& request) override;
  void poll() override;
  // Transfers still running.
  size_t activeCount() const { return transfers_.size(); }
  bool isBusy() const override { return !transfers_.empty(); }

 private:
  struct Transfer;
  void finish(Transfer& t, int curlResult);
  // Starts libcurl on the first request; false when it cannot start (said once in the log).
  bool start();

  void* multi_ = nullptr;  // CURLM*
  bool startFailed_ = false;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine::curl
