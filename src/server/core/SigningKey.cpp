/*
 * Loads an RSA private key from the database, or generates and stores one, then signs text with it
 * and checks signatures by signing again. The constructor leaves either a usable key or an
 * exception, so the other methods need not test for null. OpenSSL objects sit in shared pointers
 * with their own free functions, so a throw from a failed check releases them.
 */
#include "server/core/SigningKey.h"

#include "server/core/Database.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <stdexcept>

namespace fc::server {

namespace {

constexpr unsigned keyBits = 2048;

void check(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("the store's signing key cannot be used");
}

std::string generatePem()
{
    const std::shared_ptr<EVP_PKEY> key(EVP_RSA_gen(keyBits), EVP_PKEY_free);
    const std::shared_ptr<BIO> out(BIO_new(BIO_s_mem()), BIO_free);
    check(key && PEM_write_bio_PrivateKey(out.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1);
    char* pem = nullptr;
    const auto size = static_cast<std::size_t>(BIO_get_mem_data(out.get(), &pem));
    // The bytes belong to the BIO, so they are copied into the string before it is freed.
    return {pem, size};
}

} // namespace

SigningKey::SigningKey(Database& database)
{
    auto pem = database.entry("world", "signingKey");
    if (!pem)
        database.putEntry("world", "signingKey", pem.emplace(generatePem()));
    const std::shared_ptr<BIO> in(BIO_new_mem_buf(pem->data(), static_cast<int>(pem->size())), BIO_free);
    key_.reset(PEM_read_bio_PrivateKey(in.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    check(key_ != nullptr);
}

std::string SigningKey::sign(const std::string& data) const
{
    // A 2048-bit key gives 256 bytes, which base 64 turns into 344 characters and a closing NUL,
    // well within the 512 reserved.
    std::vector<unsigned char> signature(keyBits / 8), encoded(2 * signature.size());
    std::size_t size = signature.size();
    const std::shared_ptr<EVP_MD_CTX> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // On input `size` is the room available, and on return the length written.
    check(EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key_.get()) == 1 &&
          EVP_DigestSign(context.get(), signature.data(), &size, reinterpret_cast<const unsigned char*>(data.data()),
                         data.size()) == 1);
    return {encoded.begin(),
            encoded.begin() + EVP_EncodeBlock(encoded.data(), signature.data(), static_cast<int>(size))};
}

// This scheme gives one signature for each text, so whoever holds the key checks one by making it again.
bool SigningKey::verify(const std::string& data, const std::string& signature) const
{
    const std::string expected = sign(data);
    // The lengths must match first, since the comparison reads the same number of bytes from both.
    return signature.size() == expected.size() &&
           CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}

} // namespace fc::server
