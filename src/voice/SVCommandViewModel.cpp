/*
 * Keeps the voice commands in memory and in two local tables in step with the server. Each request
 * hands its reply to a lambda that first updates or empties the cached lists and then writes the
 * table through SVCommandTables; a cache left empty is refilled from its table when next read. The
 * user-command table feeds two caches, the one here and the hot-word list in SVHotWordViewModel,
 * so whatever replaces that table empties both. Failed requests leave lists and tables untouched.
 */
#include "voice/SVCommandViewModel.h"

#include "core/db/KVBSqliteOperation.h"
#include "core/net/SVAddCommandScene.h"
#include "core/net/SVCommonCmdListScene.h"
#include "core/net/SVCustomInstructionScene.h"
#include "core/net/SVDeleteCommandScene.h"
#include "core/net/SVHttpRequestManager.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "voice/SVCommandTables.h"
#include "voice/SVHotWordViewModel.h"
#include "voice/SVVoiceCommandListItem.h"

namespace {

// For a success the reference points into the result and lives only as long as it does; for an
// error it points to one static null value, so callers can go on parsing without a separate check.
const nlohmann::ordered_json& replyOf(const SVHttpResult& result) {
    static const nlohmann::ordered_json none;
    const auto* reply = std::get_if<nlohmann::ordered_json>(&result);
    return reply ? *reply : none;
}

// Gives each record an object of its own. Lists are later searched by pointer, so a record is
// recognised only through the very object its list holds.
SVVoiceCommandList shared(const std::vector<SVVoiceCommandItem>& records) {
    SVVoiceCommandList list;
    for (const auto& record : records)
        list.push_back(std::make_shared<SVVoiceCommandItem>(record));
    return list;
}

} // namespace

SVCommandViewModel& SVCommandViewModel::sharedInstance() {
    return platform::Context::current().shared<SVCommandViewModel>();
}

const SVVoiceCommandList& SVCommandViewModel::commonCmdListArray() {
    // Emptiness is the only sign that a refill is due, so while the table has no rows each call
    // queries it again.
    if (commonCmdListArray_.empty()) commonCmdListArray_ = SVCommandTables::rows(SVCommandTables::kCommon);
    return commonCmdListArray_;
}

const SVVoiceCommandList& SVCommandViewModel::customizeCmdListArray() {
    if (customizeCmdListArray_.empty())
        customizeCmdListArray_ =
            SVCommandTables::rows(SVCommandTables::kCustomize, [](const SVVoiceCommandItem& row) {
                // Hot words share this table and differ only by type index; they are left to
                // SVHotWordViewModel, whose filter is the exact opposite.
                return row.typeIndex() != SVVoiceCommandItem::Phrase;
            });
    return customizeCmdListArray_;
}

// The record only selects the overload; its values are not read.
void SVCommandViewModel::createSQLTableWithtableName(const std::string& tableName,
                                                     const SVVoiceCommandItem&) {
    // A table that cannot be made leaves the lists empty; the store has logged why.
    KVBSqliteOperation::shareOperation().createTableWithtableName<SVVoiceCommandItem>(tableName);
}

void SVCommandViewModel::createSQLTableWithtableName(const std::string& tableName,
                                                     const SVTransferAudioModel&) {
    KVBSqliteOperation::shareOperation().createTableWithtableName<SVTransferAudioModel>(tableName);
}

void SVCommandViewModel::requestNetCommonCmdList() {
    SVHttpRequestManager::sharedInstance().httpRequestWithScene(
        std::make_shared<SVCommonCmdListScene>(), [this](bool success, const SVHttpResult& result) {
            if (!success) return;
            const auto reply = SVVoiceCommandListItem::fromReply(replyOf(result));
            if (!reply) return;
            // Memory takes the reply's records at once, without waiting for the table, and no
            // completion is passed because nobody is told of this fetch.
            commonCmdListArray_ = shared(reply->data);
            SVCommandTables::mirror(SVCommandTables::kCommon, reply->data, {});
        });
}

void SVCommandViewModel::requestNetCustomizeCmdList(ListCallback callback) {
    SVHttpRequestManager::sharedInstance().httpRequestWithScene(
        std::make_shared<SVCustomInstructionScene>(),
        [this, callback = std::move(callback)](bool success, const SVHttpResult& result) {
            if (!success) {
                // The callback needs an SVError on failure, so a result that holds none is
                // reported with a default one.
                const auto* error = std::get_if<SVError>(&result);
                if (callback) callback(false, error ? *error : SVError{});
                return;
            }
            // A reply that cannot be read as a list still ends in success here, with the rows the
            // table already had. The list is fetched inside the completion because the table is
            // settled only then.
            updateLocalCustomizeCmdList(replyOf(result), [this, callback] {
                if (callback) callback(true, customizeCmdListArray());
            });
        });
}

// Shared path for a reply that carries the whole user-command list. The order matters: the reply
// is parsed, both caches are emptied, and only then is the table written, so later reads come from
// the table and not from old records.
void SVCommandViewModel::updateLocalCustomizeCmdList(const nlohmann::ordered_json& reply,
                                                     std::function<void()> done) {
    const auto list = SVVoiceCommandListItem::fromReply(reply);
    emptyCustomizeCaches();
    // The table is unchanged in this case, so the emptied caches refill with the same rows. Here
    // done runs before the method returns, whereas mirror calls it later on the main loop.
    if (!list) {
        if (done) done();
        return;
    }
    SVCommandTables::mirror(SVCommandTables::kCustomize, list->commands(), std::move(done));
}

// The server answers a create with the full list, so the table is replaced as a whole and the new
// record is not inserted by itself. Neither the passed item nor its shared pointer enters a cache;
// the saved record comes back through the table.
void SVCommandViewModel::requestCreateCustomizeCmd(const std::shared_ptr<SVVoiceCommandItem>& item,
                                                   SVHttpCallback callback) {
    if (!item) return;
    sendCommand<SVAddCommandScene>(
        *item, true, [this, callback = std::move(callback)](bool success, const SVHttpResult& result) {
            if (!success) {
                if (callback) callback(false, result);
                return;
            }
            const auto& data = replyOf(result);
            // The result is captured by copy because the report runs after this lambda has
            // returned, when the reference it was given may no longer be valid.
            const auto report = [callback, result] {
                if (callback) callback(true, result);
            };
            emptyCustomizeCaches();
            // The server did save; only the local copy is left as it was.
            if (!data.is_array()) {
                platform::Log::write(
                    "voice commands: the saved list is not a list; the table keeps its rows");
                // Posting keeps the callback asynchronous, as it is when replace calls it after
                // the write.
                platform::Context::current().runLoop().post(report);
                return;
            }
            SVCommandTables::replace(SVCommandTables::kCustomize,
                                     SVVoiceCommandItem::fieldList().listFromJson(data), report);
        });
}

// The lambda holds the shared pointer, which keeps the record alive until the reply and serves as
// its identity in the lists. Memory and table are matched differently: the list drops that one
// object, while the table loses the rows whose customCmd equals the record's word.
void SVCommandViewModel::requestDeleteCustomizeCmd(const std::shared_ptr<SVVoiceCommandItem>& item,
                                                   SVHttpCallback callback) {
    if (!item) return;
    sendCommand<SVDeleteCommandScene>(
        *item, false, [this, item, callback = std::move(callback)](bool success, const SVHttpResult& result) {
            if (success) {
                // The type decides which cache can hold the record, by the same split the two list
                // filters use.
                if (item->typeIndex() == SVVoiceCommandItem::Phrase)
                    SVHotWordViewModel::sharedInstance().removeHotWord(item);
                else
                    std::erase(customizeCmdListArray_, item);
                // The outcome of the row deletion is only logged; the callback below reports what
                // the server said.
                KVBSqliteOperation::shareOperation().delectDataBaseWithtableName(
                    SVCommandTables::kCustomize, "customCmd", item->customCmd().value_or(""),
                    [](bool deleted, const std::optional<std::string>& error) {
                        if (!deleted)
                            platform::Log::write("voice commands: rows not deleted: " + error.value_or(""));
                    });
            }
            if (callback) callback(success, result);
        });
}

// The six common parameters and the record's command word, as the request's whole parameter set; the
// create adds target and kind.
template <class Scene>
void SVCommandViewModel::sendCommand(const SVVoiceCommandItem& item, bool create, SVHttpCallback callback) {
    // Fields the record lacks are sent as empty strings, not left out. A create therefore always
    // carries customName, customCmd and cmdType, a delete just customCmd, on top of the common
    // ones.
    auto parameters = SVNetBaseScene::commonParameters();
    if (create) parameters["customName"] = item.customName().value_or("");
    parameters["customCmd"] = item.customCmd().value_or("");
    if (create) parameters["cmdType"] = item.cmdType().value_or("");
    auto scene = std::make_shared<Scene>();
    scene->setMyParameters(parameters);
    SVHttpRequestManager::sharedInstance().httpRequestWithScene(std::move(scene), std::move(callback));
}

// Both lists are views of one table; emptying only one would leave the other showing records from
// before the change.
void SVCommandViewModel::emptyCustomizeCaches() {
    customizeCmdListArray_.clear();
    SVHotWordViewModel::sharedInstance().setHotWordListArray({});
}
