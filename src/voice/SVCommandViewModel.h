// The store of voice commands and hot words: the server's common commands and the device's own commands
// in memory, mirrored into the two command tables, and the requests that fetch, create and delete them.
// The in-memory lists are caches of the tables: an emptied list refills itself at its next read.
#pragma once

#include "core/net/SVHttpResult.h"
#include "voice/SVTransferAudioModel.h"
#include "voice/SVVoiceCommandItem.h"

#include <functional>
#include <string>
#include <variant>

class SVCommandViewModel {
public:
    // Success carries the device's commands as the table holds them; failure the client's error.
    using ListCallback = std::function<void(bool success, const std::variant<SVVoiceCommandList, SVError>&)>;

    virtual ~SVCommandViewModel() = default;
    static SVCommandViewModel& sharedInstance();

    // The common commands; an empty list is first refilled from its table.
    const SVVoiceCommandList& commonCmdListArray();
    void setCommonCmdListArray(SVVoiceCommandList list) { commonCmdListArray_ = std::move(list); }
    // The device's commands without its hot words; an empty list is first refilled from its table.
    const SVVoiceCommandList& customizeCmdListArray();
    void setCustomizeCmdListArray(SVVoiceCommandList list) { customizeCmdListArray_ = std::move(list); }

    // Creates the table unless it exists, with the record's fields as its columns.
    virtual void createSQLTableWithtableName(const std::string& tableName,
                                             const SVVoiceCommandItem& fieldNameModel);
    // The same for the table of transcription jobs.
    virtual void createSQLTableWithtableName(const std::string& tableName,
                                             const SVTransferAudioModel& fieldNameModel);

    // Fetches the common commands; a failure keeps what there is and tells nobody.
    virtual void requestNetCommonCmdList();
    // Fetches the device's commands and hot words; the callback follows once the table holds them.
    virtual void requestNetCustomizeCmdList(ListCallback callback);
    // Makes memory and table follow a user-command list reply; `done` follows once the table is settled.
    void updateLocalCustomizeCmdList(const nlohmann::ordered_json& reply, std::function<void()> done = {});
    // Saves a command or hot word on the server; on success the table becomes the server's list, then the
    // callback gets the reply's data. Without a record nothing is sent and nobody is called.
    virtual void requestCreateCustomizeCmd(const std::shared_ptr<SVVoiceCommandItem>& item,
                                           SVHttpCallback callback);
    // Deletes a command or hot word on the server; on success that record leaves its list and every row
    // with its command word leaves the table.
    virtual void requestDeleteCustomizeCmd(const std::shared_ptr<SVVoiceCommandItem>& item,
                                           SVHttpCallback callback);

private:
    template <class Scene>
    static void sendCommand(const SVVoiceCommandItem& item, bool create, SVHttpCallback callback);
    void emptyCustomizeCaches();

    SVVoiceCommandList commonCmdListArray_;
    SVVoiceCommandList customizeCmdListArray_;
};
