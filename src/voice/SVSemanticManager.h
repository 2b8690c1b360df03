// Turns the semantic part of a final cloud reply into speech. For now it takes the part and does
// nothing with it: the switch that sends it here is never set.
#pragma once

#include <nlohmann/json.hpp>

class SVSemanticManager {
public:
    virtual ~SVSemanticManager() = default;
    static SVSemanticManager& sharedInstance();

    // The reply's "dm" member, whatever its type.
    virtual void analysisData(const nlohmann::ordered_json& /*data*/) {}
};
