// The offline web client of headless runs and tests.
#include "platform/net/OfflineHttpClient.h"

#include "platform/core/Time.h"

namespace engine {

// Plays web requests from prepared replies on the unscaled clock. get fixes the outcome and due
// time at once, so a later setReply does not alter a request already made; poll settles the ones
// that are due. An address that is not fetchable fails inside get and never becomes pending.
std::shared_ptr<HttpRequest> OfflineHttpClient::get(const HttpGet& get) {
  requests_.push_back(get);
  auto request = std::make_shared<HttpRequest>(get.url);
  std::string why;
  if (!HttpClient::isFetchable(get.url, &why)) {
    request->fail(why);
    return request;
  }
  const double now = Time::unscaledTimeExact();
  Pending p;
  p.request = request;
  p.maxBytes = get.maxBytes;
  p.due = now;
  if (auto it = replies_.find(get.url); it != replies_.end()) {
    // A time-out shorter than the reply's delay ends the request first, as on a slow network.
    if (get.timeoutSeconds > 0 && it->second.delaySeconds > get.timeoutSeconds) {
      // With a delay of 5 and a time-out of 2 the request fails at now + 2; when both are equal
      // the reply still arrives.
      p.timedOut = true;
      p.due = now + get.timeoutSeconds;
    } else {
      p.reply = it->second;
      p.due = now + it->second.delaySeconds;
    }
  }
  pending_.push_back(std::move(p));
  return request;
}

void OfflineHttpClient::poll() {
  const double now = Time::unscaledTimeExact();
  // Must run before the loop, which uses the result of lock() without a null test.
  std::erase_if(pending_, [](const Pending& p) { return p.request.expired(); });
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->due > now + 1e-9) {
      ++it;
      continue;
    }
    const std::shared_ptr<HttpRequest> held = it->request.lock();
    HttpRequest& r = *held;
    const std::optional<Reply>& reply = it->reply;
    if (it->timedOut) {
      r.fail("Timeout was reached");
    } else if (!reply) {
      // The length is judged before the status, so an overlong 404 reports its length.
      r.fail("offline: headless runs make no web requests");
    } else if (reply->body.size() > it->maxBytes) {
      r.fail("the reply is longer than " + std::to_string(it->maxBytes) + " bytes", reply->status);
    } else if (reply->status < 200 || reply->status > 299) {
      r.fail("HTTP " + std::to_string(reply->status), reply->status);
    } else {
      r.succeed(reply->status, reply->body);
    }
    // Erased last, because reply refers into this entry.
    it = pending_.erase(it);
  }
}

void OfflineHttpClient::setReply(const std::string& url, Reply reply) {
  replies_[url] = std::move(reply);
}

}  // namespace engine
