// Runs the target of one voice command: opens the file or folder the user picked for it, presses its
// recorded shortcut, pastes its fixed text or opens its web address. It keeps no state.
#pragma once

#include <optional>
#include <string>

class SVCmdService {
public:
    virtual ~SVCmdService() = default;
    static SVCmdService& sharedInstance();

    // True when the command counts as run. Only an absent target, or a file or folder with no location
    // stored under its target, is not: a stored location that is gone, a shortcut, a text and an address
    // that opens nothing all count as run.
    virtual bool openFileWithCmdPath(const std::optional<std::string>& target, const std::string& kind);

private:
    static bool openStoredLocation(const std::string& target);
    static void openAddress(const std::string& target);
};
