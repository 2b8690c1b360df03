// Keeps secrets out of the log: the values of passwords, tokens, app keys, signatures and similar
// parameters become "***" wherever they appear in a URL, a parameter list or a message text.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

class SVLogRedaction {
public:
    SVLogRedaction() = delete;

    // Whether a parameter of this name carries a secret: password, passwd, pwd, pass, appkey, apikey,
    // appsecret, sign, signature, auth, authorization, ticket, and any name holding "token", "password" or
    // "secret"; case, "_" and "-" do not matter.
    static bool isSecretKey(std::string_view key);

    // The URL with the value of every secret query or fragment parameter replaced.
    static std::string redactURL(std::string_view url);
    // The parameters with every secret value replaced, nested objects and arrays included.
    static nlohmann::ordered_json redactParameters(const nlohmann::ordered_json& parameters);
    // Any text: "key=value" pairs (up to "&", a blank, a quote or the end) and JSON members
    // "key":"value" or "key":value whose key is secret.
    static std::string redactText(std::string_view text);

    static constexpr std::string_view kMask = "***";
};
