// How the model-info reply's fields are read: server data whose form varies from model to model (a switch
// may come as a number, a boolean or a text) is read leniently, and a value of a form that means nothing
// for the field gives the field's default instead of throwing.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace svmodelinfo {

using Json = nlohmann::ordered_json;

// A text unchanged, a number (or a boolean) as its decimal text; anything else (missing, null, an array,
// an object) gives `fallback`.
std::string readText(const Json& value, const std::string& fallback = {});
// A number or boolean is YES when not zero; "true"/"yes" (any case) YES, "false", "no", "nil", "null"
// NO; any other text by its numeric value (a decimal fraction when it holds a ".", else an integer).
// Missing or null gives `fallback`; an array or an object does too, with a log line naming `field`.
bool readFlag(const Json& value, bool fallback, std::string_view field);
// The field of `object` or null, so a reply of any form can be asked for any field.
const Json& field(const Json& object, const char* name);
// Pieces between the commas: "" gives one empty piece, as the server's lists mean it.
std::vector<std::string> splitOnCommas(const std::string& text);

} // namespace svmodelinfo
