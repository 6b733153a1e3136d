#pragma once

#include "platform/services/protocol/service_error.h"

#include <exception>

namespace test_support {

// The reason of a failed service operation; bad_reply for a failure of another kind.
inline plat::service_failure service_failure_of(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const plat::service_error& err) {
        return err.reason();
    } catch (...) {
    }
    return plat::service_failure::bad_reply;
}

}  // namespace test_support
