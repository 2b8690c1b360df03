// One text pane of the translation window: the self-sizing read-only text with a copy button in its
// lower right corner. Its play button and animation exist but stay hidden; the web speech operations
// read a text aloud through an online speech service.
#pragma once

#include "shell/NSAnimateImageView.h"
#include "shell/SVWordView.h"
#include "shell/widgets/SVButton.h"

#include <memory>
#include <string>
#include <vector>

class SVWebSpeechPlayer;

class SVTranslateView : public SVWordView {
public:
    static constexpr double kButtonSize = 30;
    static constexpr double kButtonInset = 10;
    // The longest text, in UTF-16 units, that the speech service takes in one request.
    static constexpr std::size_t kSpeechChunkUnits = 100;
    static constexpr const char* kSpeechSeparators = ",.:!?，。：！？";

    static std::shared_ptr<SVTranslateView> create(ui::Rect frame = {});
    explicit SVTranslateView(ui::Rect frame);
    ~SVTranslateView() override;

    bool isYiView() const { return isYiView_; }
    void setIsYiView(bool isYiView);
    SVButton& fuzhiBtn() const { return *fuzhiBtn_; }
    SVButton& playBtn() const { return *playBtn_; }
    NSAnimateImageView& playImageView() const { return *playImageView_; }
    // Null until a web speech operation ran.
    SVWebSpeechPlayer* player() const { return player_.get(); }

    void configUI() override;
    void fuzhiBtnClicked();
    void playBtnClicked();

    // Reads the text aloud through the speech service, in chunks the service takes, one after another.
    void playAudioWithText(const std::string& text, const std::string& languageCode);
    void playAudioWithURL(const std::string& url);

    // The chunks of a text for the speech service: a text of at most 100 units is one chunk; a longer one
    // is cut after each separator and the pieces gathered, each followed by ".", while their own lengths
    // add up to at most 100. A single longer piece stays whole.
    static std::vector<std::string> speechChunks(const std::string& text);
    // The service's address for one chunk; empty while no service host is configured.
    static std::string speechURL(const std::string& chunk, const std::string& languageCode);

private:
    SVWebSpeechPlayer& ensurePlayer();

    bool isYiView_ = false;
    std::shared_ptr<SVButton> fuzhiBtn_;
    std::shared_ptr<SVButton> playBtn_;
    std::shared_ptr<NSAnimateImageView> playImageView_;
    std::unique_ptr<SVWebSpeechPlayer> player_;
};
