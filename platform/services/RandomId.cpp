/*
 * Draws random bytes from OpenSSL, or from `std::random_device` if that fails, and writes each as
 * two hex digits, so 16 bytes give 32 characters.
 */
#include "platform/services/RandomId.h"

#include <openssl/rand.h>
#include <random>
#include <vector>

namespace platform {

std::string randomHexId(std::size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    if (RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1) {
        std::random_device device;
        for (auto& b : raw) {
            b = static_cast<unsigned char>(device() & 0xFF);
        }
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const unsigned char b : raw) {
        out += kHex[b >> 4];
        out += kHex[b & 0xF];
    }
    return out;
}

} // namespace platform
