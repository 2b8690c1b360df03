#include "voice/SVCommandViewModel.h"

#include "core/db/KVBSqliteOperation.h"
#include "platform/foundation/Context.h"

SVCommandViewModel& SVCommandViewModel::sharedInstance() {
    return platform::Context::current().shared<SVCommandViewModel>();
}

void SVCommandViewModel::createSQLTableWithtableName(const std::string& tableName,
                                                     const SVVoiceCommandItem&) {
    // A table that cannot be made leaves the lists empty; the store has logged why.
    KVBSqliteOperation::shareOperation().createTableWithtableName<SVVoiceCommandItem>(tableName);
}
