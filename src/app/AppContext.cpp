#include "app/AppContext.h"

#include "device/usb/HIDDevice.h"
#include "platform/accessibility/atspi/AtspiAccessibility.h"
#include "platform/audio/mpg123/Mpg123Decoder.h"
#include "platform/audio/pulse/PulseAudioCapture.h"
#include "platform/audio/pulse/PulseAudioDevices.h"
#include "platform/audio/pulse/PulseAudioPlayer.h"
#include "platform/audio/pulse/PulsePcmOutput.h"
#include "platform/ble/linux/BluezAdapter.h"
#include "platform/desktop/RecordingShowDesktop.h"
#include "platform/desktop/x11/X11ShowDesktop.h"
#include "platform/foundation/FileUserDefaults.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/linux/LinuxSystemInfo.h"
#include "platform/foundation/linux/RouteReachability.h"
#include "platform/foundation/linux/SecretCredentialStore.h"
#include "platform/hid/linux/HidapiHidrawLibrary.h"
#include "platform/hid/linux/LinuxHIDManager.h"
#include "platform/http/LazyHttpTransport.h"
#include "platform/http/curl/CurlHttpModule.h"
#include "platform/input/FakeEventMonitorPort.h"
#include "platform/input/FakeGlobalHotKeys.h"
#include "platform/input/FakeKeyPoster.h"
#include "platform/input/FixedPointerLocation.h"
#include "platform/input/x11/X11EventMonitorPort.h"
#include "platform/input/x11/X11GlobalHotKeys.h"
#include "platform/input/x11/X11KeyChordNames.h"
#include "platform/input/x11/X11KeyPoster.h"
#include "platform/input/x11/X11PointerLocation.h"
#include "platform/pasteboard/x11/X11PrimarySelectionCapture.h"
#include "platform/permission/linux/LinuxPermissionProbe.h"
#include "platform/power/linux/LogindPowerManagement.h"
#include "platform/speech/espeak/EspeakSpeechSynthesizer.h"
#include "platform/system/linux/PosixSpawner.h"
#include "platform/system/linux/ProgramModule.h"
#include "platform/ui/ApplicationOwnWindows.h"
#include "platform/ui/qt/QtBackend.h"
#include "platform/websocket/beast/BeastWebSocketConnector.h"
#include "platform/workspace/linux/XdgWorkspace.h"
#include "platform/x11/X11Connection.h"

namespace {

// The curl transport from its module, loaded at the first request.
std::unique_ptr<platform::HttpTransport> curlTransport(platform::RunLoop& loop) {
    auto entry = reinterpret_cast<platform::CurlHttpModuleEntry>(
        platform::ProgramModule::entry(platform::Paths::programModule(platform::kCurlHttpModuleFile),
                                       platform::kCurlHttpModuleEntry, "HTTP requests"));
    return std::unique_ptr<platform::HttpTransport>(entry ? entry(loop) : nullptr);
}

} // namespace

// The loop goes in first: it holds the QApplication, which must outlive every other service.
AppContext::AppContext(const std::string& desktopId)
    : loop(setService<platform::RunLoop>(std::make_unique<ui::qt::QtRunLoop>())) {
    auto& paths = setService<platform::Paths>(
        std::make_unique<platform::Paths>(platform::Paths::desktopRoots(kApplication)));
    setService<platform::NotificationCenter>(std::make_unique<platform::NotificationCenter>());
    setService<platform::UserDefaults>(
        std::make_unique<platform::FileUserDefaults>(paths.config() + "/defaults.json"));
    setService<platform::CredentialStore>(std::make_unique<platform::SecretCredentialStore>(kApplication));
    setService<platform::Config>(
        std::make_unique<platform::Config>(platform::Config::load(paths.resource("config/deployment.json"))));
    setService<platform::SystemInfo>(std::make_unique<platform::LinuxSystemInfo>());
    setService<platform::Reachability>(std::make_unique<platform::RouteReachability>());
    auto& spawner = setService<platform::ProcessSpawner>(std::make_unique<platform::PosixSpawner>(loop));
    setService<platform::Workspace>(std::make_unique<platform::XdgWorkspace>(spawner));
    setService<platform::HIDManager>(std::make_unique<platform::LinuxHIDManager>(loop));
    // Only the alternative USB path calls it, and that path stays switched off.
    setService<platform::HidapiLibrary>(std::make_unique<platform::HidapiHidrawLibrary>());
    setService<platform::BleAdapter>(std::make_unique<platform::BluezAdapter>(loop));
    setService<platform::AudioPlayer>(std::make_unique<platform::PulseAudioPlayer>(loop));
    setService<platform::AudioDevices>(std::make_unique<platform::PulseAudioDevices>());
    setService<platform::HttpTransport>(
        std::make_unique<platform::LazyHttpTransport>(loop, [this] { return curlTransport(loop); }));
    setService<platform::AudioCapture>(std::make_unique<platform::PulseAudioCapture>());
    auto& pcm = setService<platform::PcmOutput>(std::make_unique<platform::PulsePcmOutput>());
    setService<platform::Mp3Decoder>(std::make_unique<platform::Mpg123Decoder>());
    setService<platform::SpeechSynthesizer>(std::make_unique<platform::EspeakSpeechSynthesizer>(loop, pcm));
    setService<platform::WebSocketConnector>(std::make_unique<platform::BeastWebSocketConnector>(loop));
    // No dictation engine: the vendor's is not available on Linux, so dictation always uses the cloud.
    setService<platform::PowerManagement>(std::make_unique<platform::LogindPowerManagement>(loop));
    setService<platform::Accessibility>(std::make_unique<platform::AtspiAccessibility>());
    ui::qt::QtBackend::install(*this, desktopId);
    installDesktopInput();
    // The permission window asks the same X display the input backends use, and about the receivers the
    // device link looks for.
    auto* x = hasService<platform::X11Connection>() ? &service<platform::X11Connection>() : nullptr;
    setService<platform::PermissionProbe>(
        std::make_unique<platform::LinuxPermissionProbe>(x, HIDDevice::registerDevice()));
    install();
}

// Typing, hot keys, global monitors, the selection and show desktop go through the X server (the clipboard
// goes through Qt). Without one (a Wayland session without XWayland, a bare console) the app still runs, with
// those features inert.
void AppContext::installDesktopInput() {
    // Shortcut views name chords from the chord table alone, with or without a display.
    setService<platform::KeyChordNames>(std::make_unique<platform::X11KeyChordNames>());
    auto connection = platform::X11Connection::open(loop);
    if (!connection) {
        platform::Log::write("no X display: typing into other applications, hot keys, global monitors and "
                             "the pointer location are off");
        setService<platform::KeyPoster>(std::make_unique<platform::FakeKeyPoster>());
        setService<platform::GlobalHotKeys>(std::make_unique<platform::FakeGlobalHotKeys>());
        setService<platform::EventMonitorPort>(std::make_unique<platform::FakeEventMonitorPort>());
        setService<platform::PointerLocation>(std::make_unique<platform::FixedPointerLocation>());
        setService<platform::ShowDesktop>(std::make_unique<platform::RecordingShowDesktop>());
        return;
    }
    auto& x = setService<platform::X11Connection>(std::move(connection));
    setService<platform::KeyPoster>(std::make_unique<platform::X11KeyPoster>(x));
    setService<platform::GlobalHotKeys>(std::make_unique<platform::X11GlobalHotKeys>(x));
    setService<platform::EventMonitorPort>(
        std::make_unique<platform::X11EventMonitorPort>(x, std::make_unique<ui::ApplicationOwnWindows>()));
    // The selection is read from PRIMARY; without a display the shell copies it through the clipboard.
    setService<platform::SelectionCapture>(std::make_unique<platform::X11PrimarySelectionCapture>(x, loop));
    setService<platform::PointerLocation>(std::make_unique<platform::X11PointerLocation>(x));
    setService<platform::ShowDesktop>(std::make_unique<platform::X11ShowDesktop>(x));
}
