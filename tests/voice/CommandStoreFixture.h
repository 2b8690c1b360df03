// What the command-store tests share: a test context whose HTTP client talks to a local server over the
// real libcurl transport, both command tables in a real SQLite file, and helpers to plant and read rows.
#pragma once

#include "core/db/KVBSqliteOperation.h"
#include "core/net/SVHttpRequestManager.h"
#include "platform/http/curl/CurlHttpTransport.h"
#include "support/LocalHttpServer.h"
#include "support/TestContext.h"
#include "voice/SVCommandTables.h"
#include "voice/SVCommandViewModel.h"

#include <gtest/gtest.h>

// Counts the replies the store has handled, so a test waits for a request that calls nobody back.
class CountingHttpClient : public SVHttpRequestManager {
public:
    void httpRequestWithScene(std::shared_ptr<SVNetSceneInterface> scene, SVHttpCallback callback) override {
        SVHttpRequestManager::httpRequestWithScene(
            std::move(scene),
            [this, callback = std::move(callback)](bool success, const SVHttpResult& result) {
                if (callback) callback(success, result);
                ++handled;
            });
    }
    int handled = 0;
};

inline SVVoiceCommandItem command(std::string word, std::string target, std::string type = "file") {
    SVVoiceCommandItem item;
    item.setCustomCmd(std::move(word));
    item.setCustomName(std::move(target));
    item.setCmdType(std::move(type));
    return item;
}

class CommandStoreFixture : public ::testing::Test {
protected:
    static constexpr double kWait = 10;

    CommandStoreFixture() {
        context.setService<platform::HttpTransport>(
            std::make_unique<platform::CurlHttpTransport>(context.loop));
        context.config().set("SVServerBaseURL", server.baseUrl() + "/api");
        client = &context.setShared<SVHttpRequestManager>(std::make_unique<CountingHttpClient>());
        for (const char* table : {SVCommandTables::kCommon, SVCommandTables::kCustomize})
            store().createSQLTableWithtableName(table, SVVoiceCommandItem());
    }

    SVCommandViewModel& store() { return SVCommandViewModel::sharedInstance(); }
    KVBSqliteOperation& tables() { return KVBSqliteOperation::shareOperation(); }

    void answer(const std::string& method, const std::string& path, const std::string& body) {
        server.on(method, "/api" + path, {200, "application/json", body});
    }
    void plant(const std::string& table, const std::vector<SVVoiceCommandItem>& rows) {
        for (const auto& row : rows)
            tables().insertDataBaseWithtableName(table, row, [](bool ok, const auto&) { ASSERT_TRUE(ok); });
    }
    std::vector<SVVoiceCommandItem> rows(const std::string& table) {
        return tables().selectAllDataBaseWithtableName<SVVoiceCommandItem>(table);
    }
    static std::vector<SVVoiceCommandItem> values(const SVVoiceCommandList& list) {
        std::vector<SVVoiceCommandItem> out;
        for (const auto& item : list)
            out.push_back(*item);
        return out;
    }
    bool awaitReplies(int count) {
        return context.loop.pumpUntil([&] { return client->handled >= count; }, kWait);
    }
    template <class Predicate> bool await(Predicate predicate) {
        return context.loop.pumpUntil(predicate, kWait);
    }

    // The server outlives the context, so the transport closes its connections first.
    test::LocalHttpServer server;
    platform::TestContext context;
    CountingHttpClient* client = nullptr;
};
