// What a command row tells its list: its edit or delete button was clicked for the command it shows.
#pragma once

#include "voice/SVVoiceCommandItem.h"

#include <memory>

class CommandWordCellView;

class CommandWordCellViewDelegate {
public:
    virtual ~CommandWordCellViewDelegate() = default;
    virtual void commandWordCellViewEditBtnClickedWithModel(CommandWordCellView&,
                                                            const std::shared_ptr<SVVoiceCommandItem>&) {}
    virtual void commandWordCellViewDeleteBtnClickedWithModel(CommandWordCellView&,
                                                              const std::shared_ptr<SVVoiceCommandItem>&) {}
};
