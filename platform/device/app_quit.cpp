/*
 * Holds the quit as one process-wide flag; repeated requests leave it set and add no further log
 * line.
 */
#include "platform/device/app_quit.h"

#include "platform/core/log.h"

namespace plat::device {

namespace {

bool requested = false;

}  // namespace

void request_quit() {
    if (!requested) log_info("the game asked to quit");
    requested = true;
}

bool quit_requested() { return requested; }

void clear_quit_request() { requested = false; }

}  // namespace plat::device
