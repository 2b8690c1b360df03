// Table and column names as they go into the table store's statements. Names come from the program's own
// record descriptions and fixed table names, never from data; a name that is not a plain identifier is
// refused all the same, and every name is quoted, so no name can change what a statement does.
#pragma once

#include <optional>
#include <string>

class SqliteIdentifier {
public:
    // Letters, digits and underscores, not starting with a digit.
    static bool isPlain(const std::string& name);
    // The name in double quotes, inner quotes doubled.
    static std::string quoted(const std::string& name);
    // The same, appended to a statement being built.
    static void appendQuoted(std::string& out, const std::string& name);
    // Nothing for a plain name; else logs the refusal and gives the error text the operation reports.
    static std::optional<std::string> refusal(const std::string& what, const std::string& name);
};
