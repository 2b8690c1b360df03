/*
 * Checks device listing and default selection against a PulseAudio server started for the test,
 * both directly through PulseAudioDevices and through the name-based functions of
 * AudioDeviceSwitch. SetUp loads sinks and sources whose names collide and installs the devices
 * object as the context's service, which is how the free functions come to act on it. The last
 * test uses no fixture and points at an address where no server listens, so it runs even where
 * pulseaudio is not installed.
 */
#include "platform/audio/pulse/PulseAudioDevices.h"

#include "device/audio/AudioDeviceSwitch.h"
#include "support/LogCapture.h"
#include "support/PrivatePulseServer.h"
#include "support/TestContext.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Against a sound server of the test's own: null sources, and a source over one of them that carries the
// receiver's product name under another description, as a USB microphone does.
class PulseAudioDevicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (test::PrivatePulseServer::program().empty()) GTEST_SKIP() << "no pulseaudio program: skipped";
        server = std::make_unique<test::PrivatePulseServer>(
            context.paths().temporary() + "/pulse",
            std::vector<std::string>{
                "module-null-sink sink_name=speaker sink_properties='device.description=Sorvane'",
                "module-null-source source_name=lower description=sorvane",
                "module-null-source source_name=base description=Base",
                "module-remap-source source_name=receiver master=base "
                "source_properties='device.description=USB_Audio device.product.name=Sorvane'",
                "module-null-source source_name=twin description=Sorvane"});
        // Installed but not starting is a fault of the test machine worth seeing, not a reason to skip.
        ASSERT_TRUE(server->running()) << "pulseaudio did not start: " << server->log();
        // The context owns the object from here on; the pointer is borrowed and stays valid as
        // long as the context keeps this service.
        devices = &context.setService<AudioDevices>(std::make_unique<PulseAudioDevices>(server->address()));
    }

    // Returns a pointer into the caller's list, valid while that list lives, or null when no
    // description matches exactly.
    const AudioDevice* find(const std::vector<AudioDevice>& listed, const std::string& description) {
        const auto it = std::find_if(listed.begin(), listed.end(), [&](const AudioDevice& device) {
            return device.description == description;
        });
        return it == listed.end() ? nullptr : &*it;
    }

    // Declared first and so destroyed last: the server's directory lies under the context's
    // temporary path.
    TestContext context;
    std::unique_ptr<test::PrivatePulseServer> server;
    PulseAudioDevices* devices = nullptr;
};

TEST_F(PulseAudioDevicesTest, ListsSourcesAsInputsAndSinksAsOutputs) {
    const auto listed = devices->devices();
    const auto* receiver = find(listed, "USB_Audio");
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver->productName, "Sorvane");
    EXPECT_TRUE(receiver->hasInputStreams);
    EXPECT_FALSE(receiver->hasOutputStreams);
    // The name alone would be ambiguous: the twin source has the same description, so the search
    // asks for output streams too.
    const auto speaker = std::find_if(listed.begin(), listed.end(), [](const AudioDevice& device) {
        return device.hasOutputStreams && device.description == "Sorvane";
    });
    ASSERT_NE(speaker, listed.end());
    EXPECT_FALSE(speaker->hasInputStreams);
    // The sinks' monitors are no microphones.
    for (const auto& device : listed)
        EXPECT_EQ(device.description.rfind("Monitor of", 0), std::string::npos) << device.description;
}

TEST_F(PulseAudioDevicesTest, SelectsTheReceiverAsDefaultSource) {
    const auto listed = devices->devices();
    const auto* receiver = find(listed, "USB_Audio");
    const auto* lower = find(listed, "sorvane");
    ASSERT_NE(receiver, nullptr);
    ASSERT_NE(lower, nullptr);
    // Starting from another source makes the selection below visible. This one differs from the
    // wanted name only in case, so a comparison that ignored case could stay with it.
    ASSERT_EQ(devices->setDefaultDevice(AudioDeviceKind::input, lower->id), 0);
    ASSERT_EQ(devices->defaultDevice(AudioDeviceKind::input), lower->id);

    // The product name comes before the later source whose description is the same name.
    EXPECT_EQ(selectDefaultInputDeviceNamed("Sorvane"), 0);
    EXPECT_EQ(devices->defaultDevice(AudioDeviceKind::input), receiver->id);
    EXPECT_EQ(currentAudioDeviceOfKind(kAudioKindInput), receiver->id);
}

TEST_F(PulseAudioDevicesTest, SetsAndReadsTheDefaultSink) {
    const auto speaker = findAudioDeviceNamed("Sorvane", kAudioKindOutput);
    ASSERT_NE(speaker, 0u);
    EXPECT_EQ(devices->setDefaultDevice(AudioDeviceKind::output, speaker), 0);
    EXPECT_EQ(devices->defaultDevice(AudioDeviceKind::output), speaker);
    // The default sink answers for system output as well, though it was set as plain output.
    EXPECT_EQ(devices->defaultDevice(AudioDeviceKind::systemOutput), speaker);
}

TEST_F(PulseAudioDevicesTest, RefusesASinkAsInputAndAnUnknownDevice) {
    const auto speaker = findAudioDeviceNamed("Sorvane", kAudioKindOutput);
    EXPECT_NE(devices->setDefaultDevice(AudioDeviceKind::input, speaker), 0);
    EXPECT_NE(devices->setDefaultDevice(AudioDeviceKind::input, 12345), 0);
}

TEST(PulseAudioDevicesWithoutServer, ReportsFailureCleanly) {
    TestContext context;
    LogCapture log;
    PulseAudioDevices devices("unix:" + context.paths().temporary() + "/no-server", 1.0);
    EXPECT_TRUE(devices.devices().empty());
    // As a device id 0 means none, while from setDefaultDevice 0 means success, so a failure there
    // is a nonzero code.
    EXPECT_EQ(devices.defaultDevice(AudioDeviceKind::input), 0u);
    EXPECT_NE(devices.setDefaultDevice(AudioDeviceKind::input, 1), 0);
    EXPECT_TRUE(log.contains("sound server not reachable"));
}

} // namespace
