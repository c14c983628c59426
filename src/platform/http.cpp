/*
 * Keeps the client that requests go through, at first one whose transfers fail at their first
 * Poll.
 */
#include "platform/http.h"

namespace Http {
namespace {

class FailedTransfer : public Transfer {
 public:
  std::optional<Response> Poll() override { return Response{.isNetworkError = true, .error = "no network"}; }
};

class OfflineClient : public Client {
 public:
  std::unique_ptr<Transfer> Start(Request) override { return std::make_unique<FailedTransfer>(); }
};

std::shared_ptr<Client> current = std::make_shared<OfflineClient>();

}  // namespace

Client& Current() { return *current; }

// This may destroy the old client, so a reference from Current must not be kept across it.
void Install(std::shared_ptr<Client> client) { current = std::move(client); }

}  // namespace Http
