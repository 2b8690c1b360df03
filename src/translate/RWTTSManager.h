// The one speech-synthesis object of the process. For now it only answers whether speech could be
// paused; synthesis itself comes with the speech wrapper.
#pragma once

class RWTTSManager {
public:
    static RWTTSManager& sharedInstance();
    virtual ~RWTTSManager();
    // Pauses the speech at the boundary (0 immediate, 1 word); false when nothing speaks.
    virtual bool pauseSpeak(int boundary);
};
