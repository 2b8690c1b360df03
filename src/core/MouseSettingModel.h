// One physical key of a device model (or a synthetic group: DPI steps, auxiliary settings) with its press
// types; the key kind comes from the server's code.
#pragma once

#include "core/KeySettingModel.h"

class MouseSettingModel : public SVKeyLayoutItem {
public:
    SV_PROPERTY(OptionalText, keyUp, setKeyUp, std::nullopt)
    SV_PROPERTY(OptionalText, keyDown, setKeyDown, std::nullopt)
    SV_PROPERTY(OptionalText, sort, setSort, std::nullopt)
    // The key-kind code ("dpi_set", "voice_key" ...).
    SV_PROPERTY(OptionalText, key, setKey, std::nullopt)

public:
    // 1 DPI group, 2 middle button, 3 voice, 4 search, 5 translation, 6 M key, 7 AI key; 0 otherwise.
    std::uint64_t keyType() const;

    std::vector<KeySettingModel>& childs() { return childs_; }
    const std::vector<KeySettingModel>& childs() const { return childs_; }
    void setChilds(std::vector<KeySettingModel> value) { childs_ = std::move(value); }

    // The key-function page's group of DPI and polling-rate rows, titled in the UI language.
    static MouseSettingModel createMouseAuxiliarySetModel();
    // A DPI group with one untitled press type, to be filled by updateDPIItems().
    static MouseSettingModel createMouseDPIModel();
    // The first press type's actions become one row per DPI step, the device's current step marked.
    void updateDPIItems();
    // The first press type's actions become one row per polling rate, the current rate marked.
    void updateAuxiliarySetItems();

    bool operator==(const MouseSettingModel&) const = default;
    static const QZFieldList<MouseSettingModel>& fieldList();

private:
    struct Row {
        std::string name;
        bool chosen;
    };
    // A group without a press type has nowhere to put the rows and stays as it is.
    void fillFirstPressType(const std::vector<Row>& rows, const char* cmd);

    std::vector<KeySettingModel> childs_;
};
