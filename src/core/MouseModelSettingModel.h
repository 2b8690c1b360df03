// One device model's key layout as the model-info reply's data object carries it: the layout's ids and
// the list of its keys.
#pragma once

#include "core/MouseSettingModel.h"

class MouseModelSettingModel {
public:
    using OptionalText = std::optional<std::string>;

    // JSON "id": sent as the user-model id when a key's action is saved or reset.
    SV_PROPERTY(OptionalText, modelId, setModelId, std::nullopt)
    SV_PROPERTY(OptionalText, productId, setProductId, std::nullopt)
    SV_PROPERTY(OptionalText, productModelId, setProductModelId, std::nullopt)
    SV_PROPERTY(OptionalText, type, setType, std::nullopt)
    SV_PROPERTY(OptionalText, name, setName, std::nullopt)
    SV_PROPERTY(OptionalText, memberId, setMemberId, std::nullopt)
    SV_PROPERTY(OptionalText, sno, setSno, std::nullopt)
    SV_PROPERTY(OptionalText, first, setFirst, std::nullopt)

public:
    std::vector<MouseSettingModel>& keyInfos() { return keyInfos_; }
    const std::vector<MouseSettingModel>& keyInfos() const { return keyInfos_; }
    void setKeyInfos(std::vector<MouseSettingModel> value) { keyInfos_ = std::move(value); }

    bool operator==(const MouseModelSettingModel&) const = default;
    static const QZFieldList<MouseModelSettingModel>& fieldList();

private:
    std::vector<MouseSettingModel> keyInfos_;
};
