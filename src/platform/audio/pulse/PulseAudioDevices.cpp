/*
 * Turns the server's sources and sinks into one list of entries, and reads or changes a default by
 * looking it up in that list. Each public call opens its own session, gives up early if the server
 * is not reachable, and then runs its requests through PulseSession::run(). The C callbacks write
 * into locals of the caller through the `target` pointer; that works because they are dispatched
 * only while run() turns the session's loop.
 */
#include "platform/audio/pulse/PulseAudioDevices.h"

#include "platform/audio/pulse/PulseSession.h"
#include "platform/foundation/Log.h"

#include <algorithm>
#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>

namespace platform {
namespace {

using Entries = std::vector<PulseAudioDevices::Entry>;

std::string property(const pa_proplist* properties, const char* key) {
    const char* value = properties ? pa_proplist_gets(properties, key) : nullptr;
    return value ? value : "";
}

// The server may leave a description, name or property null; each becomes an empty string here,
// since a std::string cannot be built from null.
template <class Info> PulseAudioDevices::Entry entry(const Info& info, AudioDeviceId id, bool input) {
    return {{id, info.description ? info.description : "",
             property(info.proplist, PA_PROP_DEVICE_PRODUCT_NAME), input, !input},
            info.name ? info.name : ""};
}

// Called once per source and then once more with `eol` set and no info, so the end marker has to
// be told apart before `info` is read.
void addSource(pa_context*, const pa_source_info* info, int eol, void* target) {
    // A sink's monitor only echoes what is played, it is no microphone.
    if (eol > 0 || !info || info->monitor_of_sink != PA_INVALID_INDEX) return;
    // Server indexes start at 0, and adding one keeps 0 free to mean "no device": source 0 gets id
    // 1.
    static_cast<Entries*>(target)->push_back(entry(*info, info->index + 1, true));
}

void addSink(pa_context*, const pa_sink_info* info, int eol, void* target) {
    if (eol > 0 || !info) return;
    // The same shift as for sources, plus the sink bit: sink 0 becomes 0x80000001, which cannot be
    // mistaken for source 0 with id 1.
    static_cast<Entries*>(target)->push_back(
        entry(*info, (info->index + 1) | PulseAudioDevices::kSinkBit, false));
}

struct Defaults {
    std::string source, sink;
};

void readDefaults(pa_context*, const pa_server_info* info, void* target) {
    if (!info) return;
    auto& defaults = *static_cast<Defaults*>(target);
    defaults.source = info->default_source_name ? info->default_source_name : "";
    defaults.sink = info->default_sink_name ? info->default_sink_name : "";
}

void noteSuccess(pa_context*, int success, void* target) {
    *static_cast<int*>(target) = success;
}

bool isInput(AudioDeviceKind kind) {
    return kind == AudioDeviceKind::input;
}

bool reachable(PulseSession& session) {
    if (!session.isReady()) Log::write("sound server not reachable: " + session.trouble());
    return session.isReady();
}

} // namespace

// If either request fails the whole result is dropped, so callers see a full list or an empty one.
std::vector<PulseAudioDevices::Entry> PulseAudioDevices::list(PulseSession& session) {
    Entries entries;
    auto* context = session.context();
    if (!session.run(pa_context_get_source_info_list(context, addSource, &entries)) ||
        !session.run(pa_context_get_sink_info_list(context, addSink, &entries))) {
        Log::write("cannot list the audio devices: " + session.trouble());
        return {};
    }
    return entries;
}

std::vector<AudioDevice> PulseAudioDevices::devices() {
    PulseSession session(server_, timeout_);
    if (!reachable(session)) return {};
    std::vector<AudioDevice> devices;
    for (auto& listed : list(session))
        devices.push_back(std::move(listed.device));
    return devices;
}

// The server names its defaults by string, so the name is looked up in the list to get an id. The
// result is 0 when nothing matches, for example when the default source is a sink's monitor, which
// addSource() leaves out.
AudioDeviceId PulseAudioDevices::defaultDevice(AudioDeviceKind kind) {
    PulseSession session(server_, timeout_);
    if (!reachable(session)) return 0;
    Defaults defaults;
    if (!session.run(pa_context_get_server_info(session.context(), readDefaults, &defaults))) {
        Log::write("cannot read the default audio devices: " + session.trouble());
        return 0;
    }
    const std::string& wanted = isInput(kind) ? defaults.source : defaults.sink;
    const auto entries = list(session);
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& listed) {
        return listed.device.hasInputStreams == isInput(kind) && listed.serverName == wanted;
    });
    return it == entries.end() ? 0 : it->device.id;
}

std::int32_t PulseAudioDevices::setDefaultDevice(AudioDeviceKind kind, AudioDeviceId device) {
    PulseSession session(server_, timeout_);
    if (!reachable(session)) return PA_ERR_CONNECTIONREFUSED;
    const auto entries = list(session);
    // Both id and direction must match: asking for 0x80000001 as the input finds nothing, because
    // that id belongs to a sink.
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& listed) {
        return listed.device.id == device && listed.device.hasInputStreams == isInput(kind);
    });
    if (it == entries.end()) return PA_ERR_NOENTITY;
    int success = 0;
    auto* context = session.context();
    const char* name = it->serverName.c_str();
    auto* operation = isInput(kind) ? pa_context_set_default_source(context, name, noteSuccess, &success)
                                    : pa_context_set_default_sink(context, name, noteSuccess, &success);
    // run() tells only that an answer arrived; `success` holds what the answer was, and stays 0 if
    // none came.
    if (!session.run(operation) || !success) {
        Log::write("the sound server refused the default device " + it->serverName + ": " +
                   session.trouble());
        return PA_ERR_ACCESS;
    }
    return 0;
}

} // namespace platform
