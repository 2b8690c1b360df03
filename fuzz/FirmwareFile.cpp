// Feeds arbitrary bytes to the firmware-file parser with either header: nothing may read past the input,
// crash or hang, and an accepted file's chunks cover exactly its bytes.
#include "device/protocol/FirmwareFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto header = data[0] & 1 ? FirmwareHeader::threeLines : FirmwareHeader::twelveBytes;
    const std::string_view contents(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto result = FirmwareFile::parse(contents, header);
    if (result.status != FirmwareFile::Status::ready) return 0;
    std::size_t covered = 0;
    for (std::size_t i = 0; i < result.image.chunkCount(57); ++i)
        covered += result.image.chunk(i, 57).size();
    if (covered != result.image.bytes.size()) std::abort();
    return 0;
}
