// What the voice tests read back: the 16-bit samples of a raw PCM recording file, and the bytes of the
// sink's batches joined in order.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace devicesim {

inline std::vector<std::int16_t> readPcmSamples(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t k = 0; k < samples.size(); ++k)
        samples[k] = static_cast<std::int16_t>(bytes[2 * k] | bytes[2 * k + 1] << 8);
    return samples;
}

// Each batch has its `bytes`.
template <typename Batch> std::vector<std::uint8_t> joinedBatches(const std::vector<Batch>& batches) {
    std::vector<std::uint8_t> all;
    for (const auto& batch : batches)
        all.insert(all.end(), batch.bytes.begin(), batch.bytes.end());
    return all;
}

} // namespace devicesim
