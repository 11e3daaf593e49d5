#include "platform/runtime/Crypto.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

namespace fc::inline runtime::Crypto {

namespace {

/// By hand: the server hashes a few texts in every request, and formatting each byte took longer than the hash.
std::string hexOf(std::span<const unsigned char> bytes)
{
    static constexpr std::string_view digits = "0123456789abcdef";
    std::string hex(bytes.size() * 2, '0');
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        hex[2 * at] = digits[bytes[at] >> 4];
        hex[2 * at + 1] = digits[bytes[at] & 0xF];
    }
    return hex;
}

} // namespace

std::string randomHex(std::size_t bytes)
{
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1)
        throw std::runtime_error("The system gave no random bytes");
    return hexOf(random);
}

std::string sha256Hex(std::string_view data)
{
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest.data());
    return hexOf(digest);
}

} // namespace fc::inline runtime::Crypto
