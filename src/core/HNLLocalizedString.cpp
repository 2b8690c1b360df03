#include "core/HNLLocalizedString.h"

// No string tables are loaded yet, so every text shows in the Chinese it is written in.
std::string HNLLocalizedString::hnlAppLocalizedString(std::string_view key) {
    return std::string(key);
}
