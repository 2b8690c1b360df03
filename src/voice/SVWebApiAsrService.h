// The cloud-recognition client: records the voice stream and streams it to the recogniser. For now it
// offers only the start of a recording, which has nowhere to send audio yet.
#pragma once

class SVWebApiAsrService {
public:
    virtual ~SVWebApiAsrService() = default;
    static SVWebApiAsrService& sharedInstance();

    virtual void startRecord();
};
