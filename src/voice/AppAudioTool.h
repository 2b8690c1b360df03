// The playback utility of voice input. For now only its stop of all playback, which the recogniser
// client asks for before it records; nothing plays through it yet.
#pragma once

class AppAudioTool {
public:
    virtual ~AppAudioTool() = default;
    static AppAudioTool& sharedManager();

    // Stops whatever plays; nothing does yet.
    virtual void stop() {}
};
