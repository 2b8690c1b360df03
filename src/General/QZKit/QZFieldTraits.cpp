#include "General/QZKit/QZFieldTraits.h"

bool QZFieldTextFromJson(const nlohmann::ordered_json& json, std::string& out) {
    if (json.is_string())
        out = json.get<std::string>();
    else if (json.is_boolean())
        // One character rather than a literal: GCC 12 at -O3 reports a false overlap for the literal form.
        out.assign(1, json.get<bool>() ? '1' : '0');
    else if (json.is_number())
        out = json.dump();
    else
        return false;
    return true;
}
