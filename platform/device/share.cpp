/*
 * Keeps the request, logs it, replaces the clipboard's text and tells the focus listeners, all
 * before the call returns.
 */
#include "platform/device/share.h"

#include "platform/core/log.h"
#include "platform/device/app_focus.h"
#include "platform/device/clipboard.h"

namespace plat::device {

namespace {

std::vector<share_request>& requests() {
    static std::vector<share_request> kept;
    return kept;
}

}  // namespace

void share(const share_request& request) {
    requests().push_back(request);
    log_info("share (" + request.type + ") \"" + request.subject + "\": \"" + request.text + "\" in \"" +
             request.chooser_title + "\"");
    set_clipboard_text(request.text);
    // Comes last, so a listener that reads the shares or the clipboard finds this request there.
    notify_focus_regained();
}

const std::vector<share_request>& shares() { return requests(); }

}  // namespace plat::device
