// The pointer's shake duration as the command frames carry it: tenths of a second, cut toward zero; a
// value no integer holds (NaN, infinity, huge) counts as none rather than wrapping.
#pragma once

#include <cstdint>

std::int64_t shakeDurationTenths(double seconds);
