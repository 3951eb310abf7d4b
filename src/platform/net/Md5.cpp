/*
 * Hashes a byte string with one OpenSSL call and spells the digest as text, throwing when OpenSSL
 * cannot compute it.
 */
#include "platform/net/Md5.h"

#include <array>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <stdexcept>

namespace Platform {

std::string Md5(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    // Two digits for each byte keep leading zeros, so a byte of 10 gives "0a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace Platform
