// HTTP through libcurl.
#pragma once

#include <memory>

#include "platform/http.h"

namespace Http {

// Follows no redirects: a request's headers and path are for the configured server alone.
std::shared_ptr<Client> NewCurlClient();

}  // namespace Http
