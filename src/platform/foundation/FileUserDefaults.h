// The settings store of the app: one JSON file (under the XDG config folder), loaded once, served from
// memory and rewritten atomically with mode 0600 on every flush. A file that cannot be read is moved
// aside as a .bak file, never overwritten, and the store starts empty.
#pragma once

#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/UserDefaults.h"

namespace platform {

class FileUserDefaults : public UserDefaults {
public:
    explicit FileUserDefaults(std::string path, AtomicWriteOptions writeOptions = {});

    const std::string& path() const { return path_; }

protected:
    bool persist(const nlohmann::json& all) override;

private:
    struct Loaded {
        nlohmann::json values = nlohmann::json::object();
        bool writable = true;
    };
    FileUserDefaults(Loaded loaded, const std::string& path, AtomicWriteOptions writeOptions);
    static Loaded load(const std::string& path);

    bool writable_;
    std::string path_;
    AtomicWriteOptions writeOptions_;
};

} // namespace platform
