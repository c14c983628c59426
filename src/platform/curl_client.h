// HTTP through libcurl.
#pragma once

#include <memory>
#include <string>

#include "platform/http.h"

namespace Http {

// Follows no redirects: a request's headers and path are for the configured server alone. The library is loaded with
// the first request; where it cannot be, every request fails as a network error that says why.
std::shared_ptr<Client> NewCurlClient(std::string library = "libcurl.so.4");

}  // namespace Http
