// An HTTP server on 127.0.0.1 that lasts as long as a test and remembers what it was asked.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;
    std::string body;  // As it went over the wire.
  };

  struct Reply {
    int status = 200;
    std::string text;
  };

  // `selfSigned` speaks HTTPS with a certificate that nobody has signed, which no client should trust.
  enum class Security { plain, selfSigned };

  // The handler runs on one of the server's threads.
  explicit LoopbackServer(std::function<Reply(const Request&)> handler, Security security = Security::plain);
  ~LoopbackServer();

  // With no trailing "/".
  std::string Url() const;
  std::vector<Request> Requests() const;

  // While it is held, the server takes requests and answers none.
  void Hold(bool held);

 private:
  struct State;
  std::unique_ptr<State> state_;
};
