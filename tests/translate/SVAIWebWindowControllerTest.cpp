/*
 * Exercises the web window that hosts an AI page and checks what leaves it: scripts run in the
 * page, downloads, saved files, log text and opened addresses. The fixture puts the curl transport
 * on the test loop, so a download started by a navigation reaches the local server only while that
 * loop is pumped. A finished file is then offered in a panel, which the test answers by hand, and
 * the resulting tips and files are compared. File naming and progress tips are tested outside the
 * fixture, since the first needs no window and the second calls a recorded request's callback
 * directly.
 */
#include "AIWindowTestBed.h"
#include "core/SVAppLog.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/http/RecordingHttpTransport.h"
#include "platform/http/curl/CurlHttpTransport.h"
#include "support/LocalHttpServer.h"
#include "translate/SVAIDownloadFile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <openssl/evp.h>

namespace {

namespace fs = std::filesystem;

// Gives lower-case hex, two characters a byte, so the 16 bytes of an MD5 become 32 characters. The
// sign is compared as text, so letter case counts.
std::string md5(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // Room for two digits and the closing null. The zero padding matters: a byte of 0x0a must
        // add "0a", or the text would come out short.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

// The success flag is dropped, so callers judge by the text alone and should expect content that
// is not empty.
std::string read(const std::string& path) {
    bool ok = false;
    return platform::readWholeFile(path, ok);
}

class SVAIWebWindowControllerTest : public ::testing::Test {
protected:
    // The transport goes in before initSubViews, so anything the views look up while being built
    // is already the curl one. Documents is created here because listing a missing folder throws,
    // and the tests write straight into it.
    SVAIWebWindowControllerTest() {
        bed.context.setService<platform::HttpTransport>(
            std::make_unique<platform::CurlHttpTransport>(bed.context.loop));
        bed.tool.initSubViews();
        documents = bed.context.paths().documents();
        fs::create_directories(documents);
    }
    // The files of the Documents folder, the app log's folder aside.
    std::vector<std::string> documentFiles() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(documents))
            if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
        // A directory is listed in no fixed order, so the names are sorted before they are
        // compared with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }
    // False means the limit of 10 ran out with no panel, so callers assert on it before reading
    // files or answering.
    bool awaitPanel() {
        return bed.context.loop.pumpUntil([&] { return bed.ui.dialogs().panel() != nullptr; }, 10);
    }
    std::string appLog() {
        // The text comes from the log's files, so entries still held by the logger have to be
        // drained before reading.
        SVAppLog::sharedInstance().drain();
        std::string text;
        // With an error code, a missing Log folder gives an empty iteration instead of an
        // exception, and the log then reads as empty text.
        std::error_code ignored;
        for (const auto& file : fs::directory_iterator(documents + "/Log", ignored))
            text += read(file.path().string());
        return text;
    }

    // Declared before the bed and so destroyed after it: the server outlives the transport that
    // talks to it.
    test::LocalHttpServer server;
    AIWindowTestBed bed;
    std::string documents;
};

TEST_F(SVAIWebWindowControllerTest, AQuestionReachesThePageFunctionOfTheProductEscaped) {
    auto& config = bed.context.config();
    config.set("aiPage216ChannelKey", "CHANNEL");
    config.set("aiPage229SignSalt", "SALT");
    // Holds the characters that would end or break a single-quoted script string: the quote, both
    // line breaks, the backslash, and U+2028 and U+2029 written as UTF-8 bytes. The double quotes
    // are there to show that they pass unchanged.
    const std::string question = "it's \"q\"\nsecond\r\xE2\x80\xA8third\xE2\x80\xA9\\end";
    const std::string e = R"(it\'s "q"\nsecond\r\u2028third\u2029\\end)";
    // Read before the questions are asked, so the expected timestamp matches only while the loop's
    // wall clock keeps the same whole value.
    const std::string time = std::to_string(static_cast<long long>(bed.context.loop.wallNow()));
    // The sign is the MD5 of the sn value, the time and the configured salt joined by "#", for
    // instance "SN1#1700000000#SALT". The salt shapes the sign but does not itself appear in the
    // script.
    const std::string signed229 =
        R"({"sn":"SN1","timestamp":)" + time + R"(,"sign":")" + md5("SN1#" + time + "#SALT") + "\"}";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"100", "handlInputValue('" + e + "',2)"},
        {"44", "externalFunc('send','" + e + "')"},
        {"209", "externalFunc('send','" + e + "')"},
        {"266", "aiMouseExternalFunc('send','" + e + "')"},
        {"216", "qentaSendMessage('CHANNEL','" + e + "',true)"},
        {"229", "MESSAGE_SEND('" + e + "'," + signed229 + ")"},
    };
    // The product changes after the views were built, so the page function has to be chosen when
    // the question is asked.
    for (const auto& [code, script] : cases) {
        bed.device(code);
        // Seeded so that the empty field at the end shows it was cleared, not that it had been
        // empty from the start. The typed text differs from the question, which must come from the
        // argument.
        bed.controller().questionTextField()->setStringValue("typed");
        bed.tool.requestChatGPT(question);
        ASSERT_FALSE(bed.engine().scripts().empty());
        EXPECT_EQ(bed.engine().scripts().back(), script) << code;
        EXPECT_EQ(bed.controller().questionTextField()->stringValue(), "") << code;
    }
}

// The type of a response decides who gets it: listed file types are taken from the engine and
// fetched by our transport, while HTML, PDF and GIF stay in the page.
TEST_F(SVAIWebWindowControllerTest, ResponsesOfFileTypesAreFetchedByOurOwnDownload) {
    struct Case {
        std::string mimeType;
        bool ownDownload;
    };
    const std::vector<Case> cases = {
        {"application/vnd.ms-word", true},
        {"application/vnd.openxmlformats-officedocument.presentationml.presentation", true},
        {"application/octet-stream", true},
        {"image/png", true},
        {"image/jpeg", true},
        {"text/markdown", true},
        {"application/zip", true},
        {"attachment/file", true},
        {"text/html", false},
        {"application/pdf", false},
        {"image/gif", false},
    };
    // Counts the own downloads and also numbers the addresses, so the eight of them ask for /r100
    // to /r107.
    std::size_t fetched = 0;
    for (const auto& c : cases) {
        const std::string url = server.baseUrl() + "/r" + std::to_string(fetched + 100) + "?sig=1";
        bed.engine().navigate(url, ui::NavigationType::Other, c.mimeType);
        // The engine arrives at the address exactly when the response is left to it, so both sides
        // of the comparison flip together.
        EXPECT_EQ(bed.engine().url() == url, !c.ownDownload) << c.mimeType;
        EXPECT_EQ(bed.controller().mimeType(), c.mimeType);
        if (c.ownDownload) ++fetched;
    }
    // The navigations only start the requests; the server sees them once the loop turns. The count
    // to reach is 8.
    EXPECT_TRUE(bed.context.loop.pumpUntil([&] { return server.requestCount() == fetched; }, 10));
    // A clicked archive link goes the other way, to the engine's download. The single entry on the
    // next line also shows that the eight fetches above did not become engine downloads.
    EXPECT_EQ(bed.engine().clickLink(server.baseUrl() + "/link.zip"), ui::NavigationActionPolicy::Download);
    EXPECT_EQ(bed.engine().downloads().size(), 1u);
    // Addresses reach the log without their query.
    const std::string log = appLog();
    // The comma right after /r100 matters: it shows that the address was cut at its query.
    EXPECT_NE(log.find("decidePolicyForNavigationResponse:" + server.baseUrl() + "/r100,webView="),
              std::string::npos);
    EXPECT_EQ(log.find("sig=1"), std::string::npos);
}

// The order of choice is the suggested name, then the type, then the address. An empty name or
// "Unknown" counts as none. Images and office types then give the time plus an extension, even if
// the address ends in a.bin. A zip takes the last part of the address without query and fragment,
// and "download" if there is none. A suggested "../../.bashrc" loses its folders and its leading
// dot, so it can neither leave the folder nor be hidden.
TEST(SVAIDownloadFileTest, NamesByServerTypeOrAddress) {
    platform::TestContext context;
    const std::string t = std::to_string(static_cast<long long>(context.loop.wallNow()));
    struct Case {
        std::string suggested, mimeType, url, name;
    };
    const std::vector<Case> cases = {
        {"report.docx", "image/png", "https://x/a.bin", "report.docx"},
        {"Unknown", "image/png", "https://x/a.bin", t + ".png"},
        {"", "attachment/file", "https://x/a.bin", t + ".xlsx"},
        {"", "application/vnd.ms-word", "https://x/a", t + ".docx"},
        {"", "application/vnd.ms-excel", "https://x/a", t + ".xlsx"},
        {"", "application/vnd.openxmlformats-officedocument.presentationml.presentation", "https://x/a",
         t + ".pptx"},
        {"", "application/zip", "https://x/files/pack.zip?sig=abc#f", "pack.zip"},
        {"../../.bashrc", "application/zip", "https://x/a", "bashrc"},
        {"", "application/zip", "https://x/", "download"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SVAIDownloadFile::fileName(c.suggested, c.mimeType, c.url), c.name) << c.suggested << c.url;
}

TEST_F(SVAIWebWindowControllerTest, OwnDownloadLandsInDocumentsUnderAFreeNameAndIsOffered) {
    // The last part of this address is not used: for image/png the file is named by the time plus
    // .png.
    server.on("GET", "/files/Unknown", test::ScriptedReply{200, "image/png", "PNGDATA"});
    bed.engine().navigate(server.baseUrl() + "/files/Unknown", ui::NavigationType::Other, "image/png");
    ASSERT_TRUE(awaitPanel());
    // Read after the wait, yet it must equal the time in the file name, so pumping must not carry
    // the wall clock to another whole value.
    const std::string t = std::to_string(static_cast<long long>(bed.context.loop.wallNow()));
    EXPECT_EQ(documentFiles(), std::vector<std::string>{t + ".png"});
    // The reply arrives in one report, which gives the tip with two decimals; the one without
    // decimals follows it.
    EXPECT_EQ(bed.tips.tips, (std::vector<std::string>{"已下载100.00% | download", "已下载100% | download"}));
    // Cancel: the file stays in Documents.
    bed.ui.answerPanel({});
    EXPECT_EQ(documentFiles(), std::vector<std::string>{t + ".png"});

    // A file of that name already in Documents survives; confirming moves the new one to the chosen place.
    platform::writeFileAtomically(documents + "/sheet.xls", "OLD");
    server.on("GET", "/sheet.xls", test::ScriptedReply{200, "application/vnd.ms-excel", "NEW"});
    bed.engine().navigate(server.baseUrl() + "/sheet.xls", ui::NavigationType::Other,
                          "application/vnd.ms-excel");
    ASSERT_TRUE(awaitPanel());
    // The free name is made by putting " 2" before the extension, so the file keeps its type.
    EXPECT_EQ(read(documents + "/sheet 2.xls"), "NEW");
    const std::string chosen = bed.context.paths().documents() + "/../chosen.xls";
    // The chosen place is already taken, so the move has to replace that file instead of looking
    // for a free name as it does in Documents.
    platform::writeFileAtomically(chosen, "REPLACED");
    bed.ui.answerPanel({chosen});
    EXPECT_EQ(read(chosen), "NEW");
    EXPECT_EQ(read(documents + "/sheet.xls"), "OLD");
    // The file is moved, not copied, so confirming leaves nothing extra in Documents.
    EXPECT_FALSE(fs::exists(documents + "/sheet 2.xls"));
    EXPECT_EQ(bed.tips.tips.back(), "下载完成 | success_icon");
}

TEST(SVAIWebWindowProgressTest, ProgressTipsOnlyWhileTheLengthIsKnown) {
    AIWindowTestBed bed;
    // The recording transport keeps the request without sending it, so the test decides which
    // progress is reported and when.
    auto& transport =
        bed.context.setService<platform::HttpTransport>(std::make_unique<platform::RecordingHttpTransport>());
    bed.tool.initSubViews();
    bed.engine().navigate("https://x.example/a.png", ui::NavigationType::Other, "image/png");
    const auto requests = transport.requests();
    ASSERT_EQ(requests.size(), 1u);
    // The callback is called below, so the test stops here if none was given.
    ASSERT_TRUE(requests[0].onProgress);
    // A total of -1 means the length is not known. No percentage can be worked out, so no tip may
    // appear.
    requests[0].onProgress(5, -1);
    EXPECT_TRUE(bed.tips.tips.empty());
    // 1 of 3 gives 33.33 and 2 of 3 gives 66.67, so the value is rounded to two decimals, not cut.
    requests[0].onProgress(1, 3);
    requests[0].onProgress(2, 3);
    EXPECT_EQ(bed.tips.tips,
              (std::vector<std::string>{"已下载33.33% | download", "已下载66.67% | download"}));
}

// The type also picks the wording: the Excel type is reported as a download, Word and PNG as an
// export, for success and failure alike.
TEST_F(SVAIWebWindowControllerTest, SavingTellsExportOrDownloadAndFailure) {
    struct Case {
        std::string mimeType;
        bool writable;
        std::string tip;
    };
    const std::vector<Case> cases = {
        {"application/vnd.ms-excel", true, "下载完成 | success_icon"},
        {"application/vnd.ms-word", true, "导出完成 | success_icon"},
        {"application/vnd.ms-excel", false, "下载失败，error="},
        {"image/png", false, "导出失败，error="},
    };
    for (const auto& c : cases) {
        // Written anew for each case, because saving removes the source even when it fails.
        const std::string source = documents + "/source.bin";
        platform::writeFileAtomically(source, "DATA");
        bed.controller().saveFileWithLocation(source, c.mimeType, "source.bin");
        ASSERT_NE(bed.ui.dialogs().panel(), nullptr);
        // A place under a plain file cannot be written, not even by root.
        platform::writeFileAtomically(documents + "/blocker", "");
        bed.ui.answerPanel({c.writable ? documents + "/../saved.bin" : documents + "/blocker/saved.bin"});
        // Only the start is compared, since the text after "error=" depends on what went wrong.
        EXPECT_TRUE(bed.tips.tips.back().starts_with(c.tip)) << bed.tips.tips.back();
        EXPECT_FALSE(fs::exists(source));
    }
}

TEST_F(SVAIWebWindowControllerTest, TheEngineDownloadIsOfferedOnlyOnceComplete) {
    bed.engine().clickLink("https://x.example/a%20b.zip", "application/zip");
    ASSERT_EQ(bed.engine().downloads().size(), 1u);
    const auto& download = bed.engine().downloads().begin()->second;
    // The "x" is a leaf added just to be taken off again, so a temporary path compares the same
    // with or without a slash at its end.
    EXPECT_EQ(fs::path(download.destination).parent_path(),
              (fs::path(bed.context.paths().temporary()) / "x").parent_path());
    EXPECT_EQ(bed.ui.dialogs().panel(), nullptr);
    bed.engine().endDownload(download.request.id);
    EXPECT_NE(bed.ui.dialogs().panel(), nullptr);
    bed.ui.answerPanel({});
}

// An address is opened only if it begins with http or https, in either letter case; an http
// further inside, as in the data and file rows, does not count. The own device page brings the
// main window forward instead, with a tip when no mouse is connected.
TEST_F(SVAIWebWindowControllerTest, NewWindowsOpenOnlyWebAddresses) {
    struct Case {
        std::string url;
        bool connected;
        std::vector<std::string> opened;
        std::vector<std::string> tips;
        int mainWindow;
    };
    const std::vector<Case> cases = {
        {"", false, {}, {}, 0},
        {"blob:https://x.example/1", false, {}, {}, 0},
        {"data:text/html,http://x", false, {}, {}, 0},
        {"file:///x?http://", false, {}, {}, 0},
        {"javascript:open('https://x')", false, {}, {}, 0},
        {"https://x.example/p?q=1", false, {"https://x.example/p?q=1"}, {}, 0},
        {"HTTP://x.example/", false, {"HTTP://x.example/"}, {}, 0},
        {"https://www.own.example/device?id=1", false, {}, {"设备未连接 | info_icon"}, 1},
        {"https://www.own.example/device", true, {}, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // The bed serves all rows, so each recorder is emptied first. The connection flag lives in
        // a shared instance and is set for every row for the same reason.
        bed.workspace.openedURLs.clear();
        bed.tips.tips.clear();
        bed.app.openApps = 0;
        SVUserInfoData::sharedInstance().setMouseIsConnect(c.connected);
        bed.engine().openWindow(c.url);
        EXPECT_EQ(bed.workspace.openedURLs, c.opened);
        EXPECT_EQ(bed.tips.tips, c.tips);
        EXPECT_EQ(bed.app.openApps, c.mainWindow);
    }
}

TEST_F(SVAIWebWindowControllerTest, ReturnInTheHiddenQuestionFieldSendsNothing) {
    // Compared by count, as the engine may have run scripts before this point.
    const auto scripts = bed.engine().scripts().size();
    bed.controller().questionTextField()->setStringValue("typed");
    bed.controller().questionTextField()->sendAction();
    EXPECT_EQ(bed.engine().scripts().size(), scripts);
}

TEST_F(SVAIWebWindowControllerTest, AFileInputGetsWhatTheOpenPanelChose) {
    bed.engine().chooseFiles(true);
    const auto* panel = bed.ui.dialogs().panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->canChooseFiles);
    EXPECT_FALSE(panel->canChooseDirectories);
    bed.ui.answerPanel({"/tmp/a.txt", "/tmp/b.txt"});
    EXPECT_EQ(bed.engine().chosenFiles(), (std::vector<std::string>{"/tmp/a.txt", "/tmp/b.txt"}));
    // A cancelled panel must answer too, with an empty list. Asking again after two files were
    // chosen shows that the old choice is not handed over a second time.
    bed.engine().chooseFiles(true);
    bed.ui.answerPanel({});
    EXPECT_EQ(bed.engine().chosenFiles(), std::vector<std::string>{});
}

} // namespace
