// Percent-encoding of request addresses: values placed into an address, the address as a whole, and the
// query that carries a request's parameters.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

class SVURLEncoding {
public:
    SVURLEncoding() = delete;

    // A value for one place in a query: everything but letters, digits and -._~!$'()*,;:@/? is escaped,
    // "&", "=", "+", "#" and "%" among them, so the value reaches the server as it was.
    static std::string queryValue(std::string_view text);
    // The whole address with the characters allowed in a query left alone: a blank, a quotation mark,
    // "#" or non-ASCII text is escaped as its UTF-8 bytes. Escapes already present stay as they are, so
    // values encoded by queryValue are not encoded twice.
    static std::string address(std::string_view text);
    // An address to open as typed: escapes already present stay, and so does the "#" that starts its
    // fragment; everything else is encoded as address() does, a later "#" included.
    static std::string openableAddress(std::string_view text);
    // The address with the parameters appended as "key=value" pairs joined by "&", after "&" when the
    // address has a query already and after "?" otherwise; nested objects go out as key[name]=value and
    // lists as key[]=value. An empty object leaves the address as it is.
    static std::string appendQuery(const std::string& url, const nlohmann::ordered_json& parameters);
};
