#include "platform/ui/Image.h"

#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

namespace ui {
namespace {

// The width and height of a PNG from its header chunk; nothing for anything that is not a PNG.
bool readPngSize(const std::string& path, Size& size) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    static constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature.begin(), signature.end(), head.begin())) return false;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return false;
    auto bigEndian = [&](std::size_t at) {
        return std::uint32_t(head[at]) << 24 | std::uint32_t(head[at + 1]) << 16 |
               std::uint32_t(head[at + 2]) << 8 | std::uint32_t(head[at + 3]);
    };
    size = {double(bigEndian(16)), double(bigEndian(20))};
    return true;
}

} // namespace

Image Image::named(const std::string& name) {
    Size size;
    if (name.empty()) return {};
    if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        platform::Log::write("ui: image name \"" + name + "\" is not a plain resource name; left empty");
        return {name, {}};
    }
    const std::string path = platform::Context::current().paths().resource("images/" + name + ".png");
    if (!readPngSize(path, size)) return {name, {}};
    return {name, size};
}

} // namespace ui
