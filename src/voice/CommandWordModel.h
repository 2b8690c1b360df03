// A command word with its kind and content as three texts; kept as a plain record for the server's
// command descriptions.
#pragma once

#include <string>

struct CommandWordModel {
    std::string typeId;
    std::string word;
    std::string content;
};
