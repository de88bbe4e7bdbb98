/*
 * Hashes a text with OpenSSL's EVP interface and spells the digest in hex, or returns an empty
 * string if any step fails.
 */
#include "platform/services/Md5.h"

#include <SDL_log.h>
#include <memory>
#include <openssl/evp.h>

namespace platform {

std::string md5Hex(std::string_view text) {
    // The deleter frees the context on each return path, including the failing one.
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                          EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), text.data(), text.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest, &length) != 1) {
        SDL_Log("md5: the digest is not available");
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so byte 0x3F gives `3f`; the 16 digest bytes make 32 digits.
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0xF];
    }
    return out;
}

} // namespace platform
