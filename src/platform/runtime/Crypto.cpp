#include "platform/runtime/Crypto.h"

#include <fmt/ranges.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace fc::inline runtime::Crypto {

std::string randomHex(std::size_t bytes)
{
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1)
        throw std::runtime_error("The system gave no random bytes");
    return fmt::format("{:02x}", fmt::join(random, ""));
}

std::string sha256Hex(std::string_view data)
{
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace fc::inline runtime::Crypto
