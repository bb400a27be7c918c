// LocalHttpServer: a small HTTP/1.1 server on 127.0.0.1 that tests start themselves, so that the
// game's web client is tested over real sockets with real libcurl and no outside network.
//
//   testsupport::LocalHttpServer server;
//   server.route("/gdpr/cst.xml", {200, "<doc>...</doc>"});
//   server.route("/slow", {200, "late", /*delaySeconds=*/3});
//   std::string url = server.url("/gdpr/cst.xml");
//
// Each connection is served on a thread of its own; a path without a route answers 404. The
// requests it saw (path and headers) are kept. Stopping (or the destructor) cuts every
// connection, a delayed reply included.
#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class LocalHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    double delaySeconds = 0;  // before the reply's first byte
    std::string contentType = "application/xml";
    bool declareLength = true;  // false: no Content-Length, the end of the body is the end of the connection
  };
  struct Request {
    std::string method, path;
    std::map<std::string, std::string> headers;  // names in lower case
  };

  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  void route(const std::string& path, Reply reply);
  int port() const { return port_; }
  std::string url(const std::string& path) const;
  std::vector<Request> requests() const;
  void stop();

  // A local address on which nothing listens: connections are refused at once.
  static std::string deadUrl(const std::string& path);

 private:
  void acceptLoop();
  void serve(int fd);
  // Waits up to `seconds`; false when the server stops meanwhile.
  bool sleepUnlessStopped(double seconds);

  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::condition_variable stopped_;
  std::map<std::string, Reply> routes_;
  std::vector<Request> requests_;
  std::vector<int> openFds_;
  std::thread acceptThread_;
  std::vector<std::thread> connections_;
};

}  // namespace testsupport
