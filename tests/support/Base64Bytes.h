// The bytes of a standard base64 text with padding, for tests that read back audio sent as base64; empty
// for text that is not base64.
#pragma once

#include <cstdint>
#include <openssl/evp.h>
#include <string>
#include <vector>

namespace test {

inline std::vector<std::uint8_t> base64Bytes(const std::string& text) {
    std::vector<std::uint8_t> out(text.size() / 4 * 3 + 3);
    const int written = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (written < 0) return {};
    std::size_t size = static_cast<std::size_t>(written);
    // The block decoder counts the padding as zero bytes.
    for (auto it = text.rbegin(); it != text.rend() && *it == '='; ++it)
        --size;
    out.resize(size);
    return out;
}

} // namespace test
