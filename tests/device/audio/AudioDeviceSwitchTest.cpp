#include "device/audio/AudioDeviceSwitch.h"

#include "platform/audio/FakeAudioDevices.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace platform;

namespace {

class AudioDeviceSwitchTest : public ::testing::Test {
protected:
    TestContext context;
    FakeAudioDevices& audio = context.setService<AudioDevices>(std::make_unique<FakeAudioDevices>());
};

TEST_F(AudioDeviceSwitchTest, OtherCaseIsNotTheReceiver) {
    audio.add("sorvane", "sorvane", true, false);
    EXPECT_EQ(selectDefaultInputDeviceNamed("Sorvane"), 0);
    EXPECT_TRUE(audio.setCalls().empty());
    EXPECT_EQ(audio.defaultDevice(AudioDeviceKind::input), 0u);
}

TEST_F(AudioDeviceSwitchTest, FirstOfTwoEqualNamesWins) {
    audio.add("Built-in Microphone", "", true, false);
    const auto first = audio.add("Sorvane", "", true, false);
    audio.add("Sorvane", "", true, false);
    EXPECT_EQ(selectDefaultInputDeviceNamed("Sorvane"), 0);
    ASSERT_EQ(audio.setCalls().size(), 1u);
    EXPECT_EQ(audio.setCalls()[0].first, AudioDeviceKind::input);
    EXPECT_EQ(audio.defaultDevice(AudioDeviceKind::input), first);
}

TEST_F(AudioDeviceSwitchTest, OutputOnlyDeviceIsSkipped) {
    audio.add("Sorvane", "Sorvane", false, true);
    const auto microphone = audio.add("Sorvane", "Sorvane", true, false);
    selectDefaultInputDeviceNamed("Sorvane");
    EXPECT_EQ(audio.defaultDevice(AudioDeviceKind::input), microphone);
}

// The desktop may call the receiver's microphone anything; its product name stays the receiver's.
TEST_F(AudioDeviceSwitchTest, ProductNameMatchesWhateverTheDescription) {
    audio.add("Headset", "Other", true, false);
    const auto receiver = audio.add("USB Audio Device Mono", "TARNIC", true, false);
    selectDefaultInputDeviceNamed("TARNIC");
    EXPECT_EQ(audio.defaultDevice(AudioDeviceKind::input), receiver);
}

TEST_F(AudioDeviceSwitchTest, RefusedSetIsReportedAndChangesNothing) {
    audio.add("Sorvane", "", true, false);
    audio.refuseSets(-3);
    EXPECT_EQ(selectDefaultInputDeviceNamed("Sorvane"), -3);
    EXPECT_EQ(audio.defaultDevice(AudioDeviceKind::input), 0u);
}

TEST_F(AudioDeviceSwitchTest, NamesLongerThanTheBufferAreComparedCut) {
    const std::string longName(300, 'x');
    audio.add(longName, "", true, false);
    EXPECT_EQ(findAudioDeviceNamed(longName, kAudioKindInput), 0u);
    EXPECT_NE(findAudioDeviceNamed(longName.substr(0, 255), kAudioKindInput), 0u);
}

TEST(AudioDeviceSwitchWithoutPort, NoDevicesMeansNoChoice) {
    TestContext context;
    EXPECT_EQ(selectDefaultInputDeviceNamed("Sorvane"), 0);
    EXPECT_EQ(nextAudioDeviceOfKind(1, kAudioKindInput), 0u);
    EXPECT_EQ(currentAudioDeviceOfKind(kAudioKindInput), 0u);
}

TEST_F(AudioDeviceSwitchTest, KindFiltersAndStreamKinds) {
    const auto speaker = audio.add("Speaker", "", false, true);
    const auto headset = audio.add("Headset", "", true, true);
    const auto microphone = audio.add("Mic", "", true, false);
    const auto silent = audio.add("Nothing", "", false, false);
    EXPECT_EQ(audioDeviceStreamKind(speaker), 2);
    EXPECT_EQ(audioDeviceStreamKind(headset), 2);
    EXPECT_EQ(audioDeviceStreamKind(microphone), 1);
    EXPECT_EQ(audioDeviceStreamKind(silent), 0);
    EXPECT_EQ(findAudioDeviceNamed("Headset", kAudioKindSystem), headset);
    EXPECT_EQ(findAudioDeviceNamed("Mic", kAudioKindSystem), 0u);
    EXPECT_EQ(findAudioDeviceNamed("Nothing", 7), silent);
    EXPECT_EQ(nextAudioDeviceOfKind(headset, kAudioKindInput), microphone);
    EXPECT_EQ(nextAudioDeviceOfKind(microphone, kAudioKindInput), headset);
    EXPECT_EQ(nextAudioDeviceOfKind(999, kAudioKindOutput), speaker);
}

TEST_F(AudioDeviceSwitchTest, CurrentAndSetOnlyForTheThreeKinds) {
    const auto speaker = audio.add("Speaker", "", false, true);
    setAudioDeviceOfKind(speaker, kAudioKindSystem);
    setAudioDeviceOfKind(speaker, 4);
    ASSERT_EQ(audio.setCalls().size(), 1u);
    EXPECT_EQ(currentAudioDeviceOfKind(kAudioKindSystem), speaker);
    EXPECT_EQ(currentAudioDeviceOfKind(0), 0u);
    std::ostringstream out;
    printCurrentAudioDevice(kAudioKindSystem, out);
    EXPECT_EQ(out.str(), "Speaker\n");
}

TEST_F(AudioDeviceSwitchTest, ListFormats) {
    audio.add("Speaker", "", false, true);
    audio.add("Mic \"A\"", "", true, false);
    const std::pair<int, std::string> cases[] = {
        {0, "Speaker (output)\nMic \"A\" (input)\n"},
        {1, "Speaker,output\nMic \"A\",input\n"},
        {2, R"({"name": "Speaker", "type": "output"}
{"name": "Mic \"A\"", "type": "input"}
)"},
    };
    for (const auto& [format, expected] : cases) {
        std::ostringstream out;
        printAudioDeviceList(0, format, out);
        EXPECT_EQ(out.str(), expected) << "format " << format;
    }
}

TEST(AudioKindNames, EveryKind) {
    EXPECT_STREQ(audioKindName(1), "input");
    EXPECT_STREQ(audioKindName(2), "output");
    EXPECT_STREQ(audioKindName(3), "system");
    EXPECT_STREQ(audioKindName(0), "unknown");
}

TEST(AudioSwitchUsage, WithoutDeviceAsksForOneAndFails) {
    std::ostringstream out;
    EXPECT_EQ(printAudioSwitchUsageWithoutDevice("audioswitch", out), 1);
    EXPECT_EQ(out.str().rfind("Please specify audio device.\nUsage: audioswitch", 0), 0u);
}

} // namespace
