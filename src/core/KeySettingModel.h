// One press type of a key (single, double or long press) with the actions it may be given; the action
// marked as chosen is the key's current action for that press.
#pragma once

#include "core/KeySettingSubModel.h"

#include <vector>

class KeySettingModel : public SVKeyLayoutItem {
public:
    SV_PROPERTY(OptionalText, sort, setSort, std::nullopt)
    SV_PROPERTY(OptionalText, opName, setOpName, std::nullopt)
    // The press-type code: "sk", "dk" or "lk".
    SV_PROPERTY(OptionalText, operation, setOperation, std::nullopt)

public:
    // 1 single, 2 double, 3 long press (its release included); 0 for any other code.
    std::uint64_t keyPressType() const;

    std::vector<KeySettingSubModel>& childs() { return childs_; }
    const std::vector<KeySettingSubModel>& childs() const { return childs_; }
    void setChilds(std::vector<KeySettingSubModel> value) { childs_ = std::move(value); }

    // The chosen action: found among the children while unknown, the last one marked "1" winning. With
    // none marked the key stays unknown and the index keeps what it held.
    const OptionalText& selectKey();
    void setSelectKey(OptionalText value) { selectKey_ = std::move(value); }
    const OptionalText& selectValue();
    void setSelectValue(OptionalText value) { selectValue_ = std::move(value); }
    std::int64_t selectIndex();
    void setSelectIndex(std::int64_t value) { selectIndex_ = value; }

    bool operator==(const KeySettingModel&) const = default;
    static const QZFieldList<KeySettingModel>& fieldList();

private:
    // Takes the key, name and index of every marked child in turn, so the last one stays.
    void findChosen();

    std::vector<KeySettingSubModel> childs_;
    OptionalText selectKey_;
    OptionalText selectValue_;
    std::int64_t selectIndex_ = 0;
};
