#include "General/QZKit/QZFieldTraits.h"

bool QZFieldTextFromJson(const nlohmann::ordered_json& json, std::string& out) {
    if (json.is_string())
        out = json.get<std::string>();
    else if (json.is_boolean())
        out = json.get<bool>() ? "1" : "0";
    else if (json.is_number())
        out = json.dump();
    else
        return false;
    return true;
}
