// The two rewarded-video services. Whoever provides one delivers its events on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Ads {

enum class ShowResult { finished, skipped, failed };

// The first service: shows a named placement and reports how that went. This base never has a video.
class ShowService {
 public:
  virtual ~ShowService() = default;
  virtual void Initialize(const std::string& /*gameId*/, bool /*testMode*/) {}
  virtual bool IsReady(const std::string& /*placement*/) { return false; }
  virtual void Show(const std::string& /*placement*/, std::function<void(ShowResult)> /*onResult*/) {}
};

enum class VideoEvent { loadSuccess, loadFailure, playStart, click, close, playEnd, playFailure };

// `detail` is the error of a failure or the reward information of a close, and otherwise empty.
using VideoListener = std::function<void(const std::string& placement, const std::string& detail)>;

// The second service: loads and plays a placement and reports its progress. This base never has a video.
class VideoService {
 public:
  virtual ~VideoService() = default;
  virtual void RequestPermissions() {}
  virtual void Initialize(const std::string& /*appId*/, const std::string& /*appKey*/) {}
  virtual void Load(const std::string& /*placement*/) {}
  virtual bool IsReady(const std::string& /*placement*/) { return false; }
  virtual void Play(const std::string& /*placement*/) {}

  // An event has one listener; a later one replaces it.
  virtual void Listen(VideoEvent /*event*/, VideoListener /*listener*/) {}
};

// Until others are installed, no video is ever ready.
ShowService& First();
VideoService& Second();
void InstallFirst(std::shared_ptr<ShowService> service);
void InstallSecond(std::shared_ptr<VideoService> service);

}  // namespace Ads
