#pragma once

#include "platform/core/pending.h"

#include <exception>
#include <type_traits>
#include <utility>

namespace plat {

// The result of `source` passed through `map` once it succeeds; a failure of either is
// the new operation's failure.
template <class U, class T, class F>
pending<U> then(main_thread_queue& queue, const pending<T>& source, F map) {
    completion<U> done(queue);
    source.on_completed([done, map = std::move(map)](const pending<T>& finished) mutable {
        if (finished.failed()) {
            done.fail(finished.error());
            return;
        }
        try {
            if constexpr (std::is_void_v<U>) {
                map(finished.value());
                done.succeed();
            } else {
                done.succeed(map(finished.value()));
            }
        } catch (...) {
            done.fail(std::current_exception());
        }
    });
    return done.result();
}

// An operation that has already failed for `reason`.
template <class T>
pending<T> failed_pending(main_thread_queue& queue, std::exception_ptr reason) {
    completion<T> done(queue);
    done.fail(std::move(reason));
    return done.result();
}

}  // namespace plat
