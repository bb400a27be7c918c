/*
 * Starts GET requests through emscripten's fetch and reports how they ended from poll, not from
 * inside the browser's callbacks. get checks the address and headers, then keeps a Transfer whose
 * pointer travels with the fetch as its user data. The callbacks only note the status, body or
 * error there and set done; poll turns done transfers into success or failure and drops them, so a
 * reply waits until poll is called.
 */
#include "platform/backends/web/WebHttpClient.h"

#include <emscripten/fetch.h>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace engine::web {

struct WebHttpClient::Transfer {
  std::shared_ptr<HttpRequest> request;
  emscripten_fetch_t* fetch = nullptr;
  size_t maxBytes = 0;
  bool done = false;
  bool tooLarge = false;
  int status = 0;
  std::string body;
  std::string error;
};

WebHttpClient::WebHttpClient() = default;

// A transfer that has ended but was not yet polled is failed here too, so no request still held is
// left without an answer.
WebHttpClient::~WebHttpClient() {
  for (auto& t : transfers_) {
    if (t->fetch) emscripten_fetch_close(t->fetch);
    t->request->fail("the request was abandoned when the game stopped");
  }
}

std::shared_ptr<HttpRequest> WebHttpClient::get(const HttpGet& get) {
  auto request = std::make_shared<HttpRequest>(get.url);
  std::string why;
  if (!HttpClient::isFetchable(get.url, &why)) {
    request->fail(why);
    return request;
  }
  // The header list as fetch takes it: name, value, ..., null.
  std::vector<std::string> strings;
  for (const auto& [key, value] : get.headers) {
    if ((key + value).find_first_of("\r\n") != std::string::npos) {
      request->fail("the header " + key + " contains a line break");
      return request;
    }
    // The browser sends its own User-Agent and refuses a page's (with an error in the console).
    if (strcasecmp(key.c_str(), "User-Agent") == 0) continue;
    strings.push_back(key);
    strings.push_back(value);
  }
  // Filled only once strings is complete: a later push_back could move the strings and leave these
  // pointers dangling.
  std::vector<const char*> headers;
  for (const std::string& s : strings) headers.push_back(s.c_str());
  headers.push_back(nullptr);

  auto t = std::make_unique<Transfer>();
  t->request = request;
  t->maxBytes = get.maxBytes;
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.requestHeaders = headers.data();
  // The callbacks find their Transfer by this raw pointer. It stays valid when transfers_ grows,
  // because the vector moves the unique_ptr and not the Transfer.
  attr.userData = t.get();
  attr.onsuccess = &WebHttpClient::finished;
  attr.onerror = &WebHttpClient::finished;
  attr.onprogress = &WebHttpClient::progress;
  // Zero or less sets no time-out. A tiny value is raised to 1 ms, since 0 would mean no limit:
  // 0.0004 s rounds to 0 and becomes 1, while 2.5 s gives 2500.
  if (get.timeoutSeconds > 0)
    attr.timeoutMSecs = static_cast<unsigned long>(std::max(1L, std::lround(get.timeoutSeconds * 1000)));
  t->fetch = emscripten_fetch(&attr, get.url.c_str());
  if (!t->fetch) {
    request->fail("the browser could not start the request");
    return request;
  }
  transfers_.push_back(std::move(t));
  return request;
}

void WebHttpClient::progress(emscripten_fetch_t* fetch) {
  auto* t = static_cast<Transfer*>(fetch->userData);
  // The declared length (or what has come so far) past the limit ends the transfer now.
  if (fetch->totalBytes > t->maxBytes || fetch->dataOffset + fetch->numBytes > t->maxBytes) {
    t->tooLarge = true;
    t->done = true;
    t->status = fetch->status;
    t->fetch = nullptr;
    emscripten_fetch_close(fetch);  // aborts the transfer; no further callback comes
  }
}

void WebHttpClient::finished(emscripten_fetch_t* fetch) {
  auto* t = static_cast<Transfer*>(fetch->userData);
  t->done = true;
  t->status = fetch->status;
  // The size is tested before the status, so an oversized 404 is reported as too large. A 204
  // without data matches no branch and later succeeds with an empty body.
  if (fetch->numBytes > t->maxBytes) {
    t->tooLarge = true;
  } else if (fetch->status >= 200 && fetch->status < 300 && fetch->data) {
    // Copied because closing the fetch below frees its data.
    t->body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
  } else if (fetch->status == 0) {
    // No reply: offline, refused, or the time-out (the browser tells them apart only by its text).
    t->error = fetch->statusText[0] ? fetch->statusText : "no reply (offline, refused or timed out)";
  }
  t->fetch = nullptr;
  emscripten_fetch_close(fetch);
}

void WebHttpClient::poll() {
  for (auto it = transfers_.begin(); it != transfers_.end();) {
    Transfer& t = **it;
    if (!t.done) {
      ++it;
      continue;
    }
    if (t.tooLarge)
      t.request->fail("the reply is larger than " + std::to_string(t.maxBytes) + " bytes", t.status);
    else if (t.status >= 200 && t.status < 300)
      t.request->succeed(t.status, std::move(t.body));
    else if (t.status != 0)
      t.request->fail("HTTP " + std::to_string(t.status), t.status);
    else
      t.request->fail(t.error);
    it = transfers_.erase(it);
  }
}

}  // namespace engine::web
