#include "platform/runtime/Crypto.h"

#include <gtest/gtest.h>

namespace fc::test {
namespace {

// Worlds keep these hashes of sessions, devices and offers, so they must come out as they always have.
TEST(Crypto, HashesAndRandomTextsAreLowercaseHexOfTwoDigitsAByte)
{
    EXPECT_EQ(Crypto::sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Crypto::sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const std::string random = Crypto::randomHex(16);
    EXPECT_EQ(random.size(), 32U);
    EXPECT_EQ(random.find_first_not_of("0123456789abcdef"), std::string::npos) << random;
    EXPECT_NE(Crypto::randomHex(16), random);
}

} // namespace
} // namespace fc::test
