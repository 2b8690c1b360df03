// The key numbers a receiver reports, turned into press codes: the voice, command and translate keys, the
// mode key, and a presentation pointer's keys, which also drive the pointer effects and the volume repeat
// directly. Each receiver link owns one, so each keeps its own last pointer key and its own repeat.
#pragma once

#include "platform/runloop/Timer.h"

#include <cstdint>

class ReceiverKeyNumbers {
public:
    ReceiverKeyNumbers();

    // The press code of `number`, 0 for none; `pressType` is the link's last press code, which keeps the
    // mode key from switching while a recognition runs.
    std::int64_t convert(std::int64_t number, std::int64_t pressType);
    // The pointer's mode key: cancels a running recognition, steps the voice key's function (typing,
    // translation, screen-cast, typing again) and shows the tip of the new one.
    void stepPointerVoiceMode();
    // The volume keys of a presentation pointer: a step every 0.2 s until the next key number.
    void startVolumeTime();
    void invalidateTimer() { volumeTimer_.invalidate(); }
    void changeSystemVolume();

    std::int64_t tempNum() const { return tempNum_; }
    bool isIncreaseSystemVolume() const { return isIncreaseSystemVolume_; }
    bool isVolumeRepeating() const { return volumeTimer_.isValid(); }

    // The mouse's mode key: the voice key switches between typing and translation, with the new mode's tip.
    void toggleTranslateMode();

    // Whether a press of `code` after the link's last press `pressType` is dropped: a command press while
    // the voice key is held would end the recognition under way.
    static bool cutsRecognition(std::int64_t pressType, std::int64_t code);

private:
    std::int64_t pointerPressType(std::int64_t number);

    platform::RunLoop& loop_;
    std::int64_t tempNum_ = 0;
    bool isIncreaseSystemVolume_ = false;
    platform::Timer volumeTimer_;
};
