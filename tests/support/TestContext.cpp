/*
 * Gives a test a full set of platform services that stay off the real machine: fakes, in-memory
 * stores and paths under a new temporary folder. The constructor registers the services and then
 * installs the context; the destructor drops the shared instances and deletes the folder. A
 * relaunch drops only the shared instances, so the stores and folders carry over.
 */
#include "support/TestContext.h"

#include "platform/audio/FakeAudioCapture.h"
#include "platform/audio/RecordingPcmOutput.h"
#include "platform/foundation/FixedReachability.h"
#include "platform/foundation/FixedSystemInfo.h"
#include "platform/speech/FakeSpeechSynthesizer.h"
#include "platform/websocket/FakeWebSocketConnector.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace platform {
namespace {

// mkdtemp replaces the six X characters in place, so `pattern` holds the real folder's path
// afterwards.
std::string makeTemporaryRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sorvane-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder for the test");
    return pattern;
}

// All roots lie under `root` except the resources, which are the project's own.
PathRoots testRoots(const std::string& root) {
    PathRoots roots{root + "/home",
                    root + "/home/Documents",
                    root + "/cache",
                    root + "/config",
                    root + "/tmp",
                    SORVANE_RESOURCES_DIR,
                    root + "/config/autostart",
                    root + "/etc/xdg/autostart"};
    // The two autostart folders are not created here, so code that uses them starts without them.
    for (const auto* dir : {&roots.home, &roots.documents, &roots.caches, &roots.config, &roots.temporary})
        std::filesystem::create_directories(*dir);
    return roots;
}

} // namespace

// The public references name the registered services themselves, so what a test changes through
// them is what the code under test sees.
TestContext::TestContext(nlohmann::json initialDefaults)
    : loop(setService<RunLoop>(std::make_unique<ManualRunLoop>())),
      defaults(setService<UserDefaults>(std::make_unique<MemoryUserDefaults>(std::move(initialDefaults)))),
      credentials(setService<CredentialStore>(std::make_unique<MemoryCredentialStore>())),
      root_(makeTemporaryRoot()) {
    setService<NotificationCenter>(std::make_unique<NotificationCenter>());
    setService<Paths>(std::make_unique<Paths>(testRoots(root_)));
    // The configuration is found through `paths()`, so Paths must be registered before this line.
    setService<Config>(std::make_unique<Config>(Config::load(paths().resource("config/deployment.json"))));
    setService<SystemInfo>(std::make_unique<FixedSystemInfo>());
    setService<Reachability>(std::make_unique<FixedReachability>());
    setService<WebSocketConnector>(std::make_unique<FakeWebSocketConnector>());
    setService<AudioCapture>(std::make_unique<FakeAudioCapture>());
    setService<PcmOutput>(std::make_unique<RecordingPcmOutput>(root_ + "/tmp"));
    setService<SpeechSynthesizer>(std::make_unique<FakeSpeechSynthesizer>(loop));
    install();
}

TestContext::~TestContext() {
    // Shared instances go first, while the folders they may use still exist. The error code keeps
    // a failed removal from throwing out of the destructor.
    dropShared();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void TestContext::relaunch() {
    dropShared();
}

} // namespace platform
