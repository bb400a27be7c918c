// The tests' local HTTP server.
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

namespace testsupport {

namespace {
const char* reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    case 503:
      return "Service Unavailable";
    default:
      return "Status";
  }
}

// One send may take only part of the data, so the loop goes on from what was accepted.
// MSG_NOSIGNAL makes writing to a closed connection an error return; without it SIGPIPE could end
// the test program.
bool sendAll(int fd, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}
}  // namespace

LocalHttpServer::LocalHttpServer() {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (listenFd_ < 0) throw std::runtime_error("LocalHttpServer: no socket");
  int yes = 1;
  ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;  // any free port
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 16) != 0)
    throw std::runtime_error("LocalHttpServer: cannot listen");
  // Asks which port the system chose, since url() has to name it.
  socklen_t len = sizeof addr;
  ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  // Started last, because the thread uses the listening socket at once.
  acceptThread_ = std::thread([this] { acceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
  stop();
}

// A second call for the same path replaces the reply. The lock lets a test change routes while
// connections are being served.
void LocalHttpServer::route(const std::string& path, Reply reply) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(reply);
}

std::string LocalHttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<LocalHttpServer::Request> LocalHttpServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::string LocalHttpServer::deadUrl(const std::string& path) {
  // A port that was just free: bound, read, and closed again without listening.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  const int port = ntohs(addr.sin_port);
  ::close(fd);
  return "http://127.0.0.1:" + std::to_string(port) + path;
}

void LocalHttpServer::stop() {
  // A second call, such as the destructor's after an explicit stop, ends here.
  if (stopping_.exchange(true)) return;
  stopped_.notify_all();
  // Joined before the connections, so that no thread is added to connections_ while it is walked
  // below.
  if (acceptThread_.joinable()) acceptThread_.join();
  {
    std::lock_guard lock(mutex_);
    // Shut down, not closed: this ends a blocked send or recv, and serve closes the descriptor
    // itself. It removes and closes it under this same lock, so the list holds no number the
    // system could have given out again.
    for (int fd : openFds_) ::shutdown(fd, SHUT_RDWR);
  }
  // The lock is released by now; serve takes it before ending, so joining under it would deadlock.
  for (std::thread& t : connections_) t.join();
  connections_.clear();
  if (listenFd_ >= 0) ::close(listenFd_);
  listenFd_ = -1;
}

void LocalHttpServer::acceptLoop() {
  while (!stopping_) {
    pollfd p{listenFd_, POLLIN, 0};
    // A plain accept could block for good; waking every 50 ms lets the loop see stopping_.
    if (::poll(&p, 1, 50) <= 0) continue;
    const int fd = ::accept(listenFd_, nullptr, nullptr);
    if (fd < 0) continue;
    std::lock_guard lock(mutex_);
    openFds_.push_back(fd);
    connections_.emplace_back([this, fd] { serve(fd); });
  }
}

// True when the whole delay has passed, false when the server is stopping. The wait releases the
// mutex, so other connections go on meanwhile.
bool LocalHttpServer::sleepUnlessStopped(double seconds) {
  std::unique_lock lock(mutex_);
  return !stopped_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_.load(); });
}

void LocalHttpServer::serve(int fd) {
  std::string head;
  char buffer[4096];
  // The blank line may arrive split over two reads, so the whole text is searched each time. A
  // request body is not waited for.
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 64 * 1024) {
    pollfd p{fd, POLLIN, 0};
    if (stopping_) break;
    if (::poll(&p, 1, 50) <= 0) continue;
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    head.append(buffer, static_cast<size_t>(n));
  }
  Request request;
  const size_t lineEnd = head.find("\r\n");
  if (lineEnd != std::string::npos) {
    const std::string line = head.substr(0, lineEnd);
    // In "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 2 characters from 4.
    const size_t a = line.find(' '), b = line.find(' ', a + 1);
    if (a != std::string::npos && b != std::string::npos) {
      request.method = line.substr(0, a);
      request.path = line.substr(a + 1, b - a - 1);
    }
    size_t at = lineEnd + 2;
    while (at < head.size()) {
      const size_t end = head.find("\r\n", at);
      if (end == std::string::npos || end == at) break;
      const std::string h = head.substr(at, end - at);
      if (const size_t colon = h.find(':'); colon != std::string::npos) {
        std::string name = h.substr(0, colon);
        // Header names are case-insensitive in HTTP, so they are stored in lower case; a repeated
        // header keeps its last value.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        std::string value = h.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        request.headers[name] = value;
      }
      at = end + 2;
    }
  }
  Reply reply{404, "<error>not found</error>"};
  {
    // The reply is copied out, so the delay and the sending run without the lock.
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    if (auto it = routes_.find(request.path); it != routes_.end()) reply = it->second;
  }
  // A request whose first line could not be split has an empty path: it is recorded, but closed
  // without an answer. So is one whose delay is cut short by stop().
  if (!request.path.empty() && (reply.delaySeconds <= 0 || sleepUnlessStopped(reply.delaySeconds))) {
    // Without a declared length, the client knows the end of the body by the closing of the
    // connection.
    const std::string response =
        "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) +
        "\r\nContent-Type: " + reply.contentType +
        (reply.declareLength ? "\r\nContent-Length: " + std::to_string(reply.body.size()) : "") +
        "\r\nConnection: close\r\n\r\n" + reply.body;
    sendAll(fd, response);
  }
  ::shutdown(fd, SHUT_RDWR);
  std::lock_guard lock(mutex_);
  openFds_.erase(std::remove(openFds_.begin(), openFds_.end(), fd), openFds_.end());
  ::close(fd);
}

}  // namespace testsupport
