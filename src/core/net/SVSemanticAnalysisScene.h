// The semantic analysis of a recognised text by an outside service; the result is the value of the first
// slot of the first meaning.
#pragma once

#include "core/net/SVNetBaseScene.h"

class SVSemanticAnalysisScene : public SVNetBaseScene {
public:
    std::string requestURL() override { return configuredURL("SVSemanticAnalysisURL"); }
    std::int64_t resultBackType() override { return kSemanticValue; }
    std::string resultDataOneFloorParsingField() override { return "semantic"; }
};
