// HTTP requests that never make a frame wait.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Http {

struct Request {
  std::string url;
  std::optional<std::string> body;  // A POST when there is one, even an empty one; otherwise a GET.
  std::vector<std::pair<std::string, std::string>> headers;
  float timeLimit = 20;  // Seconds.
  std::size_t maxAnswerSize = 16 << 20;
};

struct Response {
  bool isNetworkError = false;  // Also an answer that came too late or was too long.
  bool isHttpError = false;     // A status of 400 or above.
  int status = 0;
  std::string text;
  std::string error;  // For the log; never holds the URL.

  bool Failed() const { return isNetworkError || isHttpError; }
};

// A request under way. Destroying it abandons the request.
class Transfer {
 public:
  virtual ~Transfer() = default;

  // Does what can be done without waiting; gives the response once there is one.
  virtual std::optional<Response> Poll() = 0;
};

class Client {
 public:
  virtual ~Client() = default;
  virtual std::unique_ptr<Transfer> Start(Request request) = 0;
};

// Until another is installed, every request fails as a network error.
Client& Current();
void Install(std::shared_ptr<Client> client);

}  // namespace Http
