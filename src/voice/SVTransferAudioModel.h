// One audio-file transcription job: its id, its result file, when it was made, the recognised text and how
// it ended. Its declared fields are the columns of the job table, every value stored as text.
#pragma once

#include "General/QZKit/QZFieldList.h"
#include "core/SVProperty.h"

#include <cstdint>
#include <optional>
#include <string>

class SVTransferAudioModel {
    using OptionalText = std::optional<std::string>;

public:
    enum Status : std::int64_t { Running = 0, Finished = 1, Failed = 2 };

    // The id is the current wall-clock second.
    SVTransferAudioModel();
    virtual ~SVTransferAudioModel() = default;

    SV_PROPERTY(OptionalText, idStr, setIdStr, std::nullopt)
    SV_PROPERTY(OptionalText, path, setPath, std::nullopt)
    SV_PROPERTY(OptionalText, updateTime, setUpdateTime, std::nullopt)
    SV_PROPERTY(OptionalText, result, setResult, std::nullopt)
    SV_PROPERTY(std::int64_t, status, setStatus, Running)

public:
    static const QZFieldList<SVTransferAudioModel>& fieldList();
};
