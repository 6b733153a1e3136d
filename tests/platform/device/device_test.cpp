#include "platform/device/vibration.h"
#include "platform/support/log_capture.h"

#include <gtest/gtest.h>

namespace {

TEST(Device, AVibrationOnTheDesktopIsALogLineAndARecord) {
    test_support::log_capture log;
    const std::size_t before = plat::device::vibration_count();
    plat::device::vibrate();
    plat::device::vibrate();
    EXPECT_EQ(plat::device::vibration_count(), before + 2);
    EXPECT_TRUE(log.contains("vibrate"));
}

}  // namespace
