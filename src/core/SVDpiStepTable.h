// The built-in DPI step lists: which steps a mouse offers, by receiver chip family and sensor type. The
// settings store picks from it when the server gives no list of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class SVDpiStepTable {
public:
    // The steps as texts ("800dpi", ...) in the order the mouse cycles through them; nothing for a sensor
    // type the chip family does not list, which keeps whatever list was chosen before.
    static std::optional<std::vector<std::string>> steps(std::int64_t chipPlan, std::uint64_t sensorType);
};
