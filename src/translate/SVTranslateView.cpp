/*
 * Builds a text pane with its copy button and turns text into requests to an online speech
 * service. create runs configUI once the view exists, and setIsYiView then settles which controls
 * show. Spoken text flows from playAudioWithText through speechChunks and speechURL into a queue
 * of addresses, which a lazily made SVWebSpeechPlayer plays in order. playBtnClicked takes another
 * route and hands the pane's text to RWTTSManager.
 */
#include "translate/SVTranslateView.h"

#include "General/QZKit/NSString+QZ.h"
#include "General/QZKit/QZPasteboard.h"
#include "General/QZKit/QZUTF16.h"
#include "core/HNLLocalizedString.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "shell/SVPopupWindowTool.h"
#include "translate/RWTTSManager.h"
#include "translate/SVWebSpeechPlayer.h"

namespace {

constexpr const char* kSpeechPath = "/translate_tts";

// Cuts the text after each separator, dropping the separators and the empty pieces between them.
std::vector<std::u16string> piecesOf(const std::u16string& units) {
    const std::u16string separators = QZUTF16::toUnits(SVTranslateView::kSpeechSeparators);
    std::vector<std::u16string> pieces;
    std::u16string piece;
    // Comparing single UTF-16 units is enough here: each separator takes one unit, and the halves
    // of a surrogate pair match none of them, so a character outside the basic plane is not split.
    for (char16_t unit : units) {
        if (separators.find(unit) == std::u16string::npos) {
            piece += unit;
            continue;
        }
        if (!piece.empty()) pieces.push_back(std::move(piece));
        // A moved-from string has an unspecified value, so it is cleared before the next piece is
        // gathered.
        piece.clear();
    }
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}

} // namespace

std::shared_ptr<SVTranslateView> SVTranslateView::create(ui::Rect frame) {
    auto view = std::make_shared<SVTranslateView>(frame);
    view->configUI();
    return view;
}

SVTranslateView::SVTranslateView(ui::Rect frame) : SVWordView(frame) {}

// Defined here because the header merely forward-declares SVWebSpeechPlayer, and player_ needs the
// complete type to delete it.
SVTranslateView::~SVTranslateView() = default;

void SVTranslateView::configUI() {
    SVWordView::configUI();
    fuzhiBtn_ = std::make_shared<SVButton>();
    fuzhiBtn_->setImage(ui::Image::named("copy_icon_black"));
    fuzhiBtn_->setAction([this](ui::Control&) { fuzhiBtnClicked(); });
    playBtn_ = std::make_shared<SVButton>();
    playBtn_->setImage(ui::Image::named("play_icon_black"));
    playBtn_->setAction([this](ui::Control&) { playBtnClicked(); });
    playImageView_ = std::make_shared<NSAnimateImageView>();
    // Both buttons get the same corner and size; they do not compete for it because setIsYiView
    // keeps playBtn_ hidden.
    for (const auto& button : {fuzhiBtn_, playBtn_}) {
        addSubview(button);
        button->make([&](ui::ConstraintMaker& m) {
            m.size().equalTo(ui::Size{kButtonSize, kButtonSize});
            m.right().equalTo(rightAnchor()).offset(-kButtonInset);
            m.bottom().equalTo(bottomAnchor()).offset(-kButtonInset);
        });
    }
    addSubview(playImageView_);
    playImageView_->make([&](ui::ConstraintMaker& m) {
        m.size().equalTo(ui::Size{kButtonSize, kButtonSize});
        m.centerX().equalTo(centerXAnchor());
        m.bottom().equalTo(bottomAnchor());
    });
    setIsYiView(false);
}

void SVTranslateView::setIsYiView(bool isYiView) {
    isYiView_ = isYiView;
    // Speaking a pane is not offered, in either pane.
    playBtn_->setHidden(true);
    playImageView_->setHidden(true);
    fuzhiBtn_->setNeedsLayout();
}

void SVTranslateView::fuzhiBtnClicked() {
    if (QZPasteboard::qz_generalPasteboardSetString(stringValue()))
        SVPopupWindowTool::sharedInstance().showTipMessage(
            HNLLocalizedString::hnlAppLocalizedString("复制成功"), "success_icon");
}

void SVTranslateView::playBtnClicked() {
    RWTTSManager& tts = RWTTSManager::sharedInstance();
    tts.setSpeakString(stringValue());
    tts.startSpeak();
}

std::vector<std::string> SVTranslateView::speechChunks(const std::string& text) {
    // A short text keeps its own punctuation, and an empty one gives a single empty chunk.
    if (QZUTF16::length(text) <= kSpeechChunkUnits) return {text};
    std::vector<std::string> chunks;
    std::u16string chunk;
    std::size_t gathered = 0;
    for (const std::u16string& piece : piecesOf(QZUTF16::toUnits(text))) {
        // The closing dots are not counted: pieces of 60, 30 and 20 units give a first chunk of 90
        // counted units, 92 with its dots, and 90 + 20 > 100 starts a second one. The check for an
        // empty chunk lets a piece longer than the limit in without pushing an empty chunk before
        // it.
        if (!chunk.empty() && gathered + piece.size() > kSpeechChunkUnits) {
            chunks.push_back(QZUTF16::fromUnits(chunk));
            chunk.clear();
            gathered = 0;
        }
        chunk += piece + u".";
        gathered += piece.size();
    }
    if (!chunk.empty()) chunks.push_back(QZUTF16::fromUnits(chunk));
    return chunks;
}

std::string SVTranslateView::speechURL(const std::string& chunk, const std::string& languageCode) {
    const std::string host = platform::Context::current().config().value("SVWebSpeechServiceURL");
    if (host.empty()) return {};
    // Each value is escaped whole, so "&", "=", "+" or "#" in the text stay part of it.
    return host + kSpeechPath + "?ie=UTF-8&q=" + NSStringQZ::urlEncodeStr(chunk) +
           "&tl=" + NSStringQZ::urlEncodeStr(languageCode) + "&ttsspeed=0.5&total=1&idx=0&client=tw-ob";
}

SVWebSpeechPlayer& SVTranslateView::ensurePlayer() {
    if (!player_) player_ = std::make_unique<SVWebSpeechPlayer>();
    return *player_;
}

// The addresses are all built before the player is touched, so a missing service host leaves
// whatever is playing alone.
void SVTranslateView::playAudioWithText(const std::string& text, const std::string& languageCode) {
    std::vector<std::string> urls;
    for (const std::string& chunk : speechChunks(text)) {
        std::string url = speechURL(chunk, languageCode);
        if (url.empty()) {
            platform::Log::write("web speech: no speech service is configured; nothing plays");
            return;
        }
        urls.push_back(std::move(url));
    }
    SVWebSpeechPlayer& player = ensurePlayer();
    player.pause();
    player.playQueue(std::move(urls));
}

void SVTranslateView::playAudioWithURL(const std::string& url) {
    SVWebSpeechPlayer& player = ensurePlayer();
    player.pause();
    // An empty address just pauses the current sound; the player's list stays as it was.
    if (!url.empty()) player.playQueue({url});
}
