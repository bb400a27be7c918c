// Web requests on libcurl (the only file of the game that includes it).
#include "platform/backends/curl/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace engine::curl {

namespace {
constexpr long kMaxRedirects = 5;

struct GlobalInit {
  GlobalInit() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};
}  // namespace

struct CurlHttpClient::Transfer {
  std::shared_ptr<HttpRequest> request;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  size_t maxBytes = 0;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }

  static size_t write(char* data, size_t size, size_t count, void* self) {
    auto& t = *static_cast<Transfer*>(self);
    const size_t n = size * count;
    if (t.body.size() + n > t.maxBytes) {
      // Returning less than was offered makes libcurl stop the transfer with a write error.
      t.tooLarge = true;
      return 0;
    }
    t.body.append(data, n);
    return n;
  }
};

CurlHttpClient::CurlHttpClient() {
  static GlobalInit once;
  multi_ = curl_multi_init();
  if (!multi_) Log::warning("CurlHttpClient: libcurl could not start; every request will fail");
}

CurlHttpClient::~CurlHttpClient() {
  for (auto& t : transfers_) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    t->request->fail("the request was abandoned when the game stopped");
  }
  transfers_.clear();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<HttpRequest> CurlHttpClient::get(const HttpGet& get) {
  auto request = std::make_shared<HttpRequest>(get.url);
  std::string why;
  if (!HttpClient::isFetchable(get.url, &why)) {
    request->fail(why);
    return request;
  }
  if (!multi_) {
    request->fail("libcurl is not available");
    return request;
  }
  auto t = std::make_unique<Transfer>();
  t->request = request;
  t->maxBytes = get.maxBytes;
  t->easy = curl_easy_init();
  if (!t->easy) {
    request->fail("libcurl could not make a request");
    return request;
  }
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, get.url.c_str());
  curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::write);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
  // A declared length past the limit is refused before any of the body arrives.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(get.maxBytes));
  if (get.timeoutSeconds > 0) {
    const long ms = std::max(1L, std::lround(get.timeoutSeconds * 1000));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
  }
  for (const auto& [key, value] : get.headers) {
    const std::string line = key + ": " + value;
    // A header with a line break could smuggle a second header or a second request.
    if (line.find_first_of("\r\n") != std::string::npos) {
      request->fail("the header " + key + " contains a line break");
      return request;
    }
    t->headers = curl_slist_append(t->headers, line.c_str());
  }
  if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
    request->fail("libcurl could not start the request");
    return request;
  }
  transfers_.push_back(std::move(t));
  return request;
}

void CurlHttpClient::poll() {
  if (!multi_ || transfers_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    auto it =
        std::find_if(transfers_.begin(), transfers_.end(), [&](const auto& t) { return t->easy == msg->easy_handle; });
    if (it == transfers_.end()) continue;
    std::unique_ptr<Transfer> t = std::move(*it);
    transfers_.erase(it);
    curl_multi_remove_handle(multi, t->easy);
    finish(*t, msg->data.result);
  }
}

void CurlHttpClient::finish(Transfer& t, int result) {
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  const int code = static_cast<int>(status);
  if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
    t.request->fail("the reply is longer than " + std::to_string(t.maxBytes) + " bytes", code);
  } else if (result != CURLE_OK) {
    const std::string detail =
        t.errorText[0] ? std::string(t.errorText) : curl_easy_strerror(static_cast<CURLcode>(result));
    t.request->fail(detail, code);
  } else if (code < 200 || code > 299) {
    t.request->fail("HTTP " + std::to_string(code), code);
  } else {
    t.request->succeed(code, std::move(t.body));
  }
}

}  // namespace engine::curl
