/*
 * Waits a frame before making the fetch, then suspends until the response comes; a failed one
 * leaves DialogNotice alone.
 */
#include "shell/online/notice.h"

#include "engine/fetch.h"
#include "platform/settings.h"
#include "shell/dialogs/dialog_notice.h"

Sequence FetchNotice() {
  Http::Request request;
  request.url = platform::Settings().server + "/notice";
  co_await NextFrame();

  Fetch fetch(std::move(request));
  const Http::Response response = co_await fetch;
  if (!response.Failed()) DialogNotice::main->Show(response.text);
}
