#include "core/db/KVBSqliteTool.h"

#include <random>

std::int32_t KVBSqliteTool::getRandomNumber(std::int32_t from, std::int32_t to) {
    if (to < from) std::swap(from, to);
    thread_local std::mt19937 engine{std::random_device{}()};
    // The span of the full 32-bit range is 2^32, which only a 64-bit count holds.
    const std::int64_t span = std::int64_t{to} - from + 1;
    const std::uint32_t draw = static_cast<std::uint32_t>(engine());
    return static_cast<std::int32_t>(from + static_cast<std::int64_t>(draw % span));
}
