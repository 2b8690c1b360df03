// One question-and-answer turn of the native AI chat. The server streams the answer as JSON pieces
// separated by "=====end====="; the turn keeps the text of the newest piece and tells the answer proper.
#pragma once

#include "core/SVProperty.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SVAIContentModel {
    SV_PROPERTY(std::string, question, setQuestion, {})
    // "clientId" and the whole seconds since 1970 when the turn was made; reports find their turn by it.
    SV_PROPERTY(std::string, clientId, setClientId, {})
    // Replaced by the text of each answer piece as it arrives.
    SV_PROPERTY(std::string, answer, setAnswer, {})
    SV_PROPERTY(bool, isFinished, setIsFinished, false)

public:
    SVAIContentModel();

    // The text of the last piece of the answer after the first that carries a "data" object; the whole
    // answer when none does.
    std::string lastAnswer() const;

    // The text cut at every "=====end=====".
    static std::vector<std::string> pieces(std::string_view text);
    // The "text" of the piece's "data" object ("" when it is no text); none when the piece is not a JSON
    // object with a "data" object.
    static std::optional<std::string> dataText(std::string_view piece);
    // dataText of the last piece after the first that has one.
    static std::optional<std::string> lastDataText(std::string_view text);
};
