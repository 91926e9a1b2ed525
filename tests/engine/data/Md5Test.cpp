#include "engine/data/Md5.h"

#include <gtest/gtest.h>

TEST(Md5, KnownDigests) {
    EXPECT_EQ(engine::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(engine::Md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    // Non-ASCII text is hashed as its UTF-8 bytes.
    EXPECT_EQ(engine::Md5Hex("\xc3\xa9"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");
}
