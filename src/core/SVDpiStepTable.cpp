#include "core/SVDpiStepTable.h"

#include <algorithm>
#include <span>

namespace {

struct Row {
    std::vector<std::uint64_t> sensorTypes;
    std::vector<int> steps;
};

// Chip family 6 (when the server sends no list).
const Row kPlan6[] = {
    {{1}, {1000, 1200, 1600, 2400}},
    {{2, 4, 5, 6}, {800, 1000, 1300, 1600}},
    {{8}, {1000, 2400, 4000}},
    {{15, 16, 17, 18, 19, 24}, {1000, 1200, 1600, 2400, 4000}},
    {{20}, {1000, 1200, 1600, 2400, 4000, 4800}},
    {{21}, {1000, 1200, 1600, 2400, 4000, 4800, 6000}},
    {{22}, {800, 1200, 1600, 2000, 2400}},
    {{25}, {1200, 1600, 1800, 2000, 2400, 4000}},
    {{26}, {800, 1600, 2400, 4800, 6400, 10000}},
    {{27}, {800, 1600, 2400, 3200, 4000, 8000}},
    {{28}, {800, 1600, 2400, 3200}},
    {{29}, {800, 1200, 1600}},
};

const Row kPlan4[] = {
    {{1}, {1000, 1200, 1600, 2400}},
    {{2, 4, 5, 6}, {800, 1000, 1300, 1600}},
};

// Every other chip family: none, 1, 2, 3, 5 and 7.
const Row kOtherPlans[] = {
    {{1}, {1200, 1600, 1800, 2000, 2400}},
    {{2}, {600, 800, 1000, 1300, 1600}},
    {{3}, {800, 1200, 1600}},
    {{4}, {600, 800, 1000, 1300, 1600}},
    {{5}, {800, 1000, 1300, 1600}},
    {{6}, {800, 1000, 1200, 1600}},
    {{7}, {1200, 2400, 3200}},
    {{8, 9}, {1000, 1200, 1600, 2400, 4000}},
};

std::span<const Row> rowsFor(std::int64_t chipPlan) {
    if (chipPlan == 6) return kPlan6;
    if (chipPlan == 4) return kPlan4;
    return kOtherPlans;
}

} // namespace

std::optional<std::vector<std::string>> SVDpiStepTable::steps(std::int64_t chipPlan,
                                                              std::uint64_t sensorType) {
    for (const Row& row : rowsFor(chipPlan)) {
        if (std::find(row.sensorTypes.begin(), row.sensorTypes.end(), sensorType) == row.sensorTypes.end())
            continue;
        std::vector<std::string> texts;
        for (int step : row.steps)
            texts.push_back(std::to_string(step) + "dpi");
        return texts;
    }
    return std::nullopt;
}
