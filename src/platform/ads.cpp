/*
 * Keeps one current object per service, starting with the do-nothing bases so that callers need no
 * null check; an installed service must not be null.
 */
#include "platform/ads.h"

namespace Ads {
namespace {

std::shared_ptr<ShowService> first = std::make_shared<ShowService>();
std::shared_ptr<VideoService> second = std::make_shared<VideoService>();

}  // namespace

ShowService& First() { return *first; }

VideoService& Second() { return *second; }

void InstallFirst(std::shared_ptr<ShowService> service) { first = std::move(service); }

void InstallSecond(std::shared_ptr<VideoService> service) { second = std::move(service); }

}  // namespace Ads
