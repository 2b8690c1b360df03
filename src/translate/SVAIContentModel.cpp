#include "translate/SVAIContentModel.h"

#include "General/QZKit/NSString+QZ.h"

#include <nlohmann/json.hpp>

namespace {
constexpr std::string_view kPieceEnd = "=====end=====";
}

SVAIContentModel::SVAIContentModel() : clientId_("clientId" + NSStringQZ::getTimeStr()) {}

std::vector<std::string> SVAIContentModel::pieces(std::string_view text) {
    std::vector<std::string> found;
    std::size_t start = 0;
    for (auto end = text.find(kPieceEnd); end != std::string_view::npos; end = text.find(kPieceEnd, start)) {
        found.emplace_back(text.substr(start, end - start));
        start = end + kPieceEnd.size();
    }
    found.emplace_back(text.substr(start));
    return found;
}

std::optional<std::string> SVAIContentModel::dataText(std::string_view piece) {
    const auto parsed = nlohmann::json::parse(piece, nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    const auto data = parsed.find("data");
    if (data == parsed.end() || !data->is_object()) return std::nullopt;
    const auto text = data->find("text");
    return text != data->end() && text->is_string() ? text->get<std::string>() : std::string();
}

std::optional<std::string> SVAIContentModel::lastDataText(std::string_view text) {
    const auto all = pieces(text);
    // From the last piece down to the second; the first is never taken.
    for (std::size_t i = all.size(); i-- > 1;)
        if (auto found = dataText(all[i])) return found;
    return std::nullopt;
}

std::string SVAIContentModel::lastAnswer() const {
    return lastDataText(answer()).value_or(answer());
}
