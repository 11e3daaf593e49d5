#include "platform/runtime/SealedFileStore.h"

#include "platform/runtime/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <vector>

namespace fc::inline runtime {
namespace {

// A sealed file is the nonce, the tag and the encrypted text, in that order.
constexpr std::size_t keySize = 32;
constexpr std::size_t nonceSize = 12;
constexpr std::size_t tagSize = 16;

unsigned char* bytes(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string randomBytes(std::size_t count)
{
    std::string result(count, '\0');
    if (RAND_bytes(bytes(result), static_cast<int>(count)) != 1)
        throw std::runtime_error("The system has no random source");
    return result;
}

/// Every secret is lost with the key, and with them the club, so the key lies in two files: one that is damaged
/// is written again from the other.
std::array<Files::Path, 2> keyFiles()
{
    return {Files::storage("protected/key"), Files::storage("protected/key.spare")};
}

std::optional<std::string> readKey(const Files::Path& file)
{
    if (!Files::exists(file))
        return std::nullopt;
    auto key = Files::read(file);
    return key.size() == keySize ? std::optional(key) : std::nullopt;
}

/// The keys that may be the right one, the first file's first. Only a seal tells which is right when both differ.
std::vector<std::string> readKeys()
{
    const auto files = keyFiles();
    const std::array read{readKey(files[0]), readKey(files[1])};
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!read[i])
            continue;
        if (!read[1 - i])
            Files::writeSecret(files[1 - i], *read[i]);
        if (std::ranges::find(keys, *read[i]) == keys.end())
            keys.push_back(*read[i]);
    }
    return keys;
}

std::string readOrMakeKey()
{
    if (auto keys = readKeys(); !keys.empty())
        return keys.front();
    auto key = randomBytes(keySize);
    for (const auto& file : keyFiles())
        Files::writeSecret(file, key);
    return key;
}

/// One run of the cipher. The label is authenticated too, so a sealed file cannot stand in for another entry.
struct Envelope {
    std::string key;
    std::string label;
    std::string nonce;
    std::string tag;
    std::string text;

    bool seal() { return run(true); }
    bool open() { return run(false); }

private:
    bool run(bool sealing)
    {
        const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                    EVP_CIPHER_CTX_free);
        EVP_CIPHER_CTX* cipher = owner.get();
        int written = 0;
        return cipher && EVP_CipherInit(cipher, EVP_aes_256_gcm(), bytes(key), bytes(nonce), sealing) == 1 &&
               EVP_CipherUpdate(cipher, nullptr, &written, bytes(label), static_cast<int>(label.size())) == 1 &&
               EVP_CipherUpdate(cipher, bytes(text), &written, bytes(text), static_cast<int>(text.size())) == 1 &&
               (sealing || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) == 1) &&
               EVP_CipherFinal(cipher, bytes(text) + text.size(), &written) == 1 &&
               (!sealing || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()) == 1);
    }
};

} // namespace

std::optional<std::string> SealedFileStore::get(const std::string& name)
{
    if (!Files::exists(fileOf(name)))
        return std::nullopt;
    const std::string sealed = Files::read(fileOf(name));
    if (sealed.size() < nonceSize + tagSize)
        return std::nullopt;

    for (const std::string& key : readKeys()) {
        Envelope envelope{.key = key,
                          .label = labelOf(name),
                          .nonce = sealed.substr(0, nonceSize),
                          .tag = sealed.substr(nonceSize, tagSize),
                          .text = sealed.substr(nonceSize + tagSize)};
        if (envelope.open())
            return envelope.text;
    }
    return std::nullopt;
}

void SealedFileStore::set(const std::string& name, const std::string& secret)
{
    Envelope envelope{.key = readOrMakeKey(),
                      .label = labelOf(name),
                      .nonce = randomBytes(nonceSize),
                      .tag = std::string(tagSize, '\0'),
                      .text = secret};
    if (!envelope.seal())
        throw std::runtime_error("Cannot seal " + name);
    Files::writeSecret(fileOf(name), envelope.nonce + envelope.tag + envelope.text);
}

void SealedFileStore::remove(const std::string& name)
{
    Files::remove(fileOf(name));
}

std::string SealedFileStore::labelOf(const std::string& name) const
{
    return server() + '\n' + name;
}

Files::Path SealedFileStore::fileOf(const std::string& name) const
{
    return Files::storage("protected/" + Crypto::sha256Hex(labelOf(name)) + ".sealed");
}

} // namespace fc::inline runtime
