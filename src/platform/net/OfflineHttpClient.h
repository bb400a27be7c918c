// OfflineHttpClient: the headless twin of the web client. Nothing leaves the machine: a request
// fails in the next poll ("offline"), unless a reply was set up for its address, which then
// arrives after its delay of real (in headless runs: simulated) time. Headless runs of the game
// and scene tests use it, so their outcome never depends on a network.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/HttpRequest.h"

namespace engine {

class OfflineHttpClient final : public HttpClient {
 public:
  struct Reply {
    int status = 200;  // a status outside 2xx fails the request, as on a real network
    std::string body;
    double delaySeconds = 0;
  };

  const char* name() const override { return "offline"; }
  std::shared_ptr<HttpRequest> get(const HttpGet& request) override;
  void poll() override;
  bool isBusy() const override { return !pending_.empty(); }

  // The reply for every later request of this exact address.
  void setReply(const std::string& url, Reply reply);
  // The requests made so far, in order (for tests).
  const std::vector<HttpGet>& requests() const { return requests_; }

 private:
  struct Pending {
    std::weak_ptr<HttpRequest> request;  // as on the network: a request let go of ends
    double due = 0;
    std::optional<Reply> reply;  // none: offline
    bool timedOut = false;
    size_t maxBytes = 0;
  };
  std::map<std::string, Reply> replies_;
  std::vector<Pending> pending_;
  std::vector<HttpGet> requests_;
};

}  // namespace engine
