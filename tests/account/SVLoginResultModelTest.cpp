#include "account/SVLoginResultModel.h"

#include <gtest/gtest.h>

namespace {

TEST(SVLoginResultModel, ReadsNumbersAsTextAndLeavesAbsentKeysEmpty) {
    const auto record = SVLoginResultModel::fromJson(nlohmann::ordered_json::parse(
        R"({"id":9007199254740993,"version":3,"account":"me@example.com","status":"1","extra":true})"));
    EXPECT_EQ(record.idStr(), "9007199254740993");
    EXPECT_EQ(record.version(), "3");
    EXPECT_EQ(record.account(), "me@example.com");
    EXPECT_EQ(record.status(), "1");
    EXPECT_EQ(record.token(), std::nullopt);
    EXPECT_EQ(record.mac(), std::nullopt);
    EXPECT_EQ(SVLoginResultModel::fieldList().size(), 15u);
}

TEST(SVLoginResultModel, AMillisecondExpiryReadsAsSeconds) {
    const std::pair<std::optional<std::string>, std::optional<std::string>> cases[] = {
        {"1767225600000", "1767225600"},
        {"1767225600", "1767225600"},
        {"17672256001234", "1767225600"},
        {"", ""},
        {std::nullopt, std::nullopt}};
    for (const auto& [stored, read] : cases) {
        SVLoginResultModel record;
        record.setExpiredTime(stored);
        EXPECT_EQ(record.expiredTime(), read) << stored.value_or("<none>");
    }
    const auto fromNumber =
        SVLoginResultModel::fromJson(nlohmann::ordered_json::parse(R"({"expiredTime":1767225600000})"));
    EXPECT_EQ(fromNumber.expiredTime(), "1767225600");
}

TEST(SVLoginResultModel, AReplyWithoutAnObjectGivesAnEmptyRecord) {
    const auto record = SVLoginResultModel::fromJson(nlohmann::ordered_json::parse("[1,2]"));
    EXPECT_EQ(record.account(), std::nullopt);
    EXPECT_EQ(record.idStr(), std::nullopt);
}

} // namespace
