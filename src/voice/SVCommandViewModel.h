// The store of voice commands and hot words: the two command tables of the local database, and (to come)
// the lists fetched from the server. For now it creates the tables.
#pragma once

#include "voice/SVVoiceCommandItem.h"

#include <string>

class SVCommandViewModel {
public:
    virtual ~SVCommandViewModel() = default;
    static SVCommandViewModel& sharedInstance();

    // Creates the table unless it exists, with the record's fields as its columns.
    virtual void createSQLTableWithtableName(const std::string& tableName,
                                             const SVVoiceCommandItem& fieldNameModel);
};
