// Turns the semantic part of a final cloud reply into speech: the reply's own words, or a plea to say it
// another way, and then the audio its widget links to, once the words were heard to their end. Only
// while the semantic switch is on does the recogniser client hand a reply here.
#pragma once

#include <nlohmann/json.hpp>

class SVSemanticManager {
public:
    static constexpr const char* kNotUnderstood = "我听不懂你说什么，可以换个说法吗？";

    virtual ~SVSemanticManager() = default;
    static SVSemanticManager& sharedInstance();

    // The reply's "dm" member, whatever its type: anything but an object, and members of other types
    // than expected, count as empty.
    virtual void analysisData(const nlohmann::ordered_json& data);
};
