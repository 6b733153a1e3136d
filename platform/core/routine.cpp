/*
 * Wraps a task in a routine whose coroutine frame holds the task until it ends.
 */
#include "platform/core/routine.h"

namespace plat {

routine routine_of(task<> work) { co_await work; }

}  // namespace plat
