#include "voice/SVCommandTables.h"

#include "core/db/KVBSqliteOperation.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"

#include <algorithm>

SVVoiceCommandList SVCommandTables::rows(const std::string& table,
                                         const std::function<bool(const SVVoiceCommandItem&)>& keep) {
    SVVoiceCommandList list;
    for (auto& row :
         KVBSqliteOperation::shareOperation().selectAllDataBaseWithtableName<SVVoiceCommandItem>(table))
        if (!keep || keep(row)) list.push_back(std::make_shared<SVVoiceCommandItem>(std::move(row)));
    return list;
}

SVVoiceCommandItem SVCommandTables::asStored(SVVoiceCommandItem record) {
    record.setTypeIndex(record.typeIndex());
    return record;
}

void SVCommandTables::mirror(const std::string& table, const std::vector<SVVoiceCommandItem>& records,
                             std::function<void()> done) {
    const auto stored =
        KVBSqliteOperation::shareOperation().selectAllDataBaseWithtableName<SVVoiceCommandItem>(table);
    // Compared as they would read back, so a kind the table cannot keep does not count as a change.
    const bool same = std::equal(stored.begin(), stored.end(), records.begin(), records.end(),
                                 [](const SVVoiceCommandItem& row, const SVVoiceCommandItem& record) {
                                     return row == asStored(record);
                                 });
    if (same) {
        if (done) platform::Context::current().runLoop().post(std::move(done));
        return;
    }
    replace(table, records, std::move(done));
}

void SVCommandTables::replace(const std::string& table, const std::vector<SVVoiceCommandItem>& records,
                              std::function<void()> done) {
    KVBSqliteOperation::shareOperation().replaceDataBaseWithtableName<SVVoiceCommandItem>(
        table, records,
        [table, done = std::move(done)](std::vector<SVVoiceCommandItem>,
                                        const std::optional<std::string>& error) {
            if (error) platform::Log::write("voice commands: " + table + " keeps its rows: " + *error);
            if (done) done();
        });
}
