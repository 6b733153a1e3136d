/*
 * Checks that url_escape works on bytes: é, two bytes in UTF-8, becomes %C3%A9.
 */
#include "platform/web/web_client.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlEscape, EncodesEveryByteOutsideTheUnreservedSet) {
    EXPECT_EQ(plat::url_escape("Az09-._~"), "Az09-._~");
    EXPECT_EQ(plat::url_escape("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
    EXPECT_EQ(plat::url_escape(""), "");
}

}  // namespace
