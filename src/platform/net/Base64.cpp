/*
 * Decodes base64 with OpenSSL's incremental decoder, which gets the whole text in one go.
 */
#include "platform/net/Base64.h"

#include <memory>
#include <openssl/evp.h>

namespace Platform {

std::optional<std::string> DecodeBase64(std::string_view text) {
    const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> decoder(EVP_ENCODE_CTX_new(),
                                                                                  EVP_ENCODE_CTX_free);
    // Room enough, since four characters give at most three bytes; the surplus is cut off below.
    // "QUJD" fills 3 of its 4.
    std::string bytes(text.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    int count = 0, lastCount = 0;
    EVP_DecodeInit(decoder.get());
    // Only a negative result is an error; 0 from the update means that the end of the data was
    // seen.
    if (EVP_DecodeUpdate(decoder.get(), out, &count, in, static_cast<int>(text.size())) < 0 ||
        EVP_DecodeFinal(decoder.get(), out + count, &lastCount) < 0)
        return std::nullopt;
    bytes.resize(count + lastCount);
    return bytes;
}

} // namespace Platform
