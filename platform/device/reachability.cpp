/*
 * Creates the process-wide switch at its first use.
 */
#include "platform/device/reachability.h"

namespace plat::device {

reachability_switch& device_reachability() {
    static reachability_switch device;
    return device;
}

}  // namespace plat::device
