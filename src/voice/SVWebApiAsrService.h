// The cloud-recognition client: records the voice stream and streams it to the recogniser. For now it
// offers the start of a recording and the file the device audio of the current recording is written to.
#pragma once

#include "platform/foundation/FileHandle.h"

#include <memory>

class SVWebApiAsrService {
public:
    virtual ~SVWebApiAsrService() = default;
    static SVWebApiAsrService& sharedInstance();

    virtual void startRecord();

    // The raw PCM file of the current recording, or none while nothing records.
    platform::FileHandle* fileHandle() const { return fileHandle_.get(); }
    void setFileHandle(std::unique_ptr<platform::FileHandle> handle) { fileHandle_ = std::move(handle); }

private:
    std::unique_ptr<platform::FileHandle> fileHandle_;
};
