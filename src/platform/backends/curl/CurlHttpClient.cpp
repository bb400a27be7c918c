// Web requests on libcurl (the only file of the game that includes it).
#include "platform/backends/curl/CurlHttpClient.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace engine::curl {

namespace {
constexpr long kMaxRedirects = 5;

// libcurl is opened with the first request instead of being linked: most runs make no request,
// and the library with its TLS, HTTP/2, SSH and Kerberos libraries costs several megabytes of
// memory from the start. The functions are those of <curl/curl.h>, looked up by name.
struct Library {
  decltype(&::curl_global_init) global_init = nullptr;
  decltype(&::curl_multi_init) multi_init = nullptr;
  decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&::curl_multi_perform) multi_perform = nullptr;
  decltype(&::curl_multi_info_read) multi_info_read = nullptr;
  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_strerror) easy_strerror = nullptr;
  decltype(&::curl_slist_append) slist_append = nullptr;
  decltype(&::curl_slist_free_all) slist_free_all = nullptr;
  bool loaded = false;
  std::string why;  // when not loaded
};

template <class F>
bool symbol(void* handle, const char* name, F& into, std::string& why) {
  into = reinterpret_cast<F>(dlsym(handle, name));
  if (!into && why.empty()) why = std::string("libcurl has no ") + name;
  return into != nullptr;
}

Library open() {
  Library l;
  void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* error = dlerror();
    l.why = error ? error : "libcurl.so.4 cannot be opened";
    return l;
  }
  bool ok = true;
  ok &= symbol(handle, "curl_global_init", l.global_init, l.why);
  ok &= symbol(handle, "curl_multi_init", l.multi_init, l.why);
  ok &= symbol(handle, "curl_multi_cleanup", l.multi_cleanup, l.why);
  ok &= symbol(handle, "curl_multi_add_handle", l.multi_add_handle, l.why);
  ok &= symbol(handle, "curl_multi_remove_handle", l.multi_remove_handle, l.why);
  ok &= symbol(handle, "curl_multi_perform", l.multi_perform, l.why);
  ok &= symbol(handle, "curl_multi_info_read", l.multi_info_read, l.why);
  ok &= symbol(handle, "curl_easy_init", l.easy_init, l.why);
  ok &= symbol(handle, "curl_easy_cleanup", l.easy_cleanup, l.why);
  ok &= symbol(handle, "curl_easy_setopt", l.easy_setopt, l.why);
  ok &= symbol(handle, "curl_easy_getinfo", l.easy_getinfo, l.why);
  ok &= symbol(handle, "curl_easy_strerror", l.easy_strerror, l.why);
  ok &= symbol(handle, "curl_slist_append", l.slist_append, l.why);
  ok &= symbol(handle, "curl_slist_free_all", l.slist_free_all, l.why);
  // Kept open for the rest of the run: libcurl cannot be unloaded safely once started.
  if (!ok) return l;
  l.loaded = l.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!l.loaded) l.why = "libcurl could not start";
  return l;
}

// Opened once, on the first call (the main thread's first request).
const Library& lib() {
  static const Library library = open();
  return library;
}
}  // namespace

struct CurlHttpClient::Transfer {
  // Held by the caller only: a request nobody holds any more (its scene has gone) ends its
  // transfer at the next poll.
  std::weak_ptr<HttpRequest> request;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  size_t maxBytes = 0;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy) lib().easy_cleanup(easy);
    if (headers) lib().slist_free_all(headers);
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

// libcurl starts with the first request, not with the game (see Library above).
CurlHttpClient::CurlHttpClient() = default;

bool CurlHttpClient::start() {
  if (multi_ || startFailed_) return multi_ != nullptr;
  if (lib().loaded) multi_ = lib().multi_init();
  if (!multi_) {
    startFailed_ = true;
    Log::warning("CurlHttpClient: libcurl could not start (", lib().loaded ? "no multi handle" : lib().why,
                 "); every request will fail");
  }
  return multi_ != nullptr;
}

CurlHttpClient::~CurlHttpClient() {
  for (auto& t : transfers_) {
    lib().multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    if (auto request = t->request.lock()) request->fail("the request was abandoned when the game stopped");
  }
  transfers_.clear();
  if (multi_) lib().multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<HttpRequest> CurlHttpClient::get(const HttpGet& get) {
  auto request = std::make_shared<HttpRequest>(get.url);
  std::string why;
  if (!HttpClient::isFetchable(get.url, &why)) {
    request->fail(why);
    return request;
  }
  if (!start()) {
    request->fail("libcurl is not available");
    return request;
  }
  auto t = std::make_unique<Transfer>();
  t->request = request;
  t->maxBytes = get.maxBytes;
  t->easy = lib().easy_init();
  if (!t->easy) {
    request->fail("libcurl could not make a request");
    return request;
  }
  CURL* e = t->easy;
  lib().easy_setopt(e, CURLOPT_URL, get.url.c_str());
  lib().easy_setopt(e, CURLOPT_HTTPGET, 1L);
  lib().easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  lib().easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  lib().easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  lib().easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
  lib().easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  lib().easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::write);
  lib().easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  lib().easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
  // A declared length past the limit is refused before any of the body arrives.
  lib().easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(get.maxBytes));
  if (get.timeoutSeconds > 0) {
    const long ms = std::max(1L, std::lround(get.timeoutSeconds * 1000));
    lib().easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
    lib().easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
  }
  for (const auto& [key, value] : get.headers) {
    const std::string line = key + ": " + value;
    // A header with a line break could smuggle a second header or a second request.
    if (line.find_first_of("\r\n") != std::string::npos) {
      request->fail("the header " + key + " contains a line break");
      return request;
    }
    t->headers = lib().slist_append(t->headers, line.c_str());
  }
  if (t->headers) lib().easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  if (lib().multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
    request->fail("libcurl could not start the request");
    return request;
  }
  transfers_.push_back(std::move(t));
  return request;
}

void CurlHttpClient::poll() {
  if (!multi_ || transfers_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  std::erase_if(transfers_, [multi](const std::unique_ptr<Transfer>& t) {
    if (!t->request.expired()) return false;
    lib().multi_remove_handle(multi, t->easy);
    return true;
  });
  if (transfers_.empty()) return;
  int running = 0;
  lib().multi_perform(multi, &running);
  int queued = 0;
  while (CURLMsg* msg = lib().multi_info_read(multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    auto it =
        std::find_if(transfers_.begin(), transfers_.end(), [&](const auto& t) { return t->easy == msg->easy_handle; });
    if (it == transfers_.end()) continue;
    std::unique_ptr<Transfer> t = std::move(*it);
    transfers_.erase(it);
    lib().multi_remove_handle(multi, t->easy);
    finish(*t, msg->data.result);
  }
}

void CurlHttpClient::finish(Transfer& t, int result) {
  const std::shared_ptr<HttpRequest> request = t.request.lock();
  if (!request) return;
  long status = 0;
  lib().easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  const int code = static_cast<int>(status);
  if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
    request->fail("the reply is longer than " + std::to_string(t.maxBytes) + " bytes", code);
  } else if (result != CURLE_OK) {
    const std::string detail =
        t.errorText[0] ? std::string(t.errorText) : lib().easy_strerror(static_cast<CURLcode>(result));
    request->fail(detail, code);
  } else if (code < 200 || code > 299) {
    request->fail("HTTP " + std::to_string(code), code);
  } else {
    request->succeed(code, std::move(t.body));
  }
}

}  // namespace engine::curl
