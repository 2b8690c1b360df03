// One action that may be assigned to a press type of a key: what it does (its server code and the number
// the key-action runner switches on), its arguments, and whether it is the chosen one.
#pragma once

#include "core/SVKeyLayoutItem.h"

class KeySettingSubModel : public SVKeyLayoutItem {
public:
    SV_PROPERTY(OptionalText, cmdName, setCmdName, std::nullopt)
    SV_PROPERTY(OptionalText, opName, setOpName, std::nullopt)
    // The action code ("Action_VI", "GO_HOME" ...).
    SV_PROPERTY(OptionalText, cmd, setCmd, std::nullopt)
    // The argument: the shortcut, web address, file, folder or fixed text, by action.
    SV_PROPERTY(OptionalText, attr0, setAttr0, std::nullopt)
    SV_PROPERTY(OptionalText, attr1, setAttr1, std::nullopt)
    SV_PROPERTY(OptionalText, attr2, setAttr2, std::nullopt)

public:
    // The action's number, 1 to 26, from its code; 0 for an unknown or missing code.
    std::uint64_t operationType() const;

    bool operator==(const KeySettingSubModel&) const = default;
    static const QZFieldList<KeySettingSubModel>& fieldList();
};
