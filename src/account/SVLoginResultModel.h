// The login and member record of the account service, read from the "data" object of a sign-in,
// registration or member-info reply: fifteen texts (numbers arrive as their decimal text, absent keys
// leave none). The settings store keeps the last one.
#pragma once

#include "General/QZKit/QZFieldList.h"
#include "core/SVProperty.h"

#include <optional>
#include <string>

class SVLoginResultModel {
public:
    using Text = std::optional<std::string>;
    virtual ~SVLoginResultModel() = default;

    // The record read from a reply's data; a value that is not an object gives an empty record.
    static SVLoginResultModel fromJson(const nlohmann::ordered_json& data);
    static const QZFieldList<SVLoginResultModel>& fieldList();

    // A millisecond count since 1970 (13 or more characters) reads as its first 10 characters, the
    // second count; shorter texts and none read as stored.
    Text expiredTime() const;
    void setExpiredTime(Text value) { expiredTime_ = std::move(value); }

    SV_PROPERTY(Text, idStr, setIdStr, std::nullopt)
    SV_PROPERTY(Text, version, setVersion, std::nullopt)
    SV_PROPERTY(Text, mac, setMac, std::nullopt)
    SV_PROPERTY(Text, lastUpdatedBy, setLastUpdatedBy, std::nullopt)
    SV_PROPERTY(Text, lastUpdatedDate, setLastUpdatedDate, std::nullopt)
    SV_PROPERTY(Text, createdDate, setCreatedDate, std::nullopt)
    SV_PROPERTY(Text, type, setType, std::nullopt)
    SV_PROPERTY(Text, lastLoginDate, setLastLoginDate, std::nullopt)
    // Carried as the server sends it; never written anywhere.
    SV_PROPERTY(Text, password, setPassword, std::nullopt)
    SV_PROPERTY(Text, createdBy, setCreatedBy, std::nullopt)
    SV_PROPERTY(Text, token, setToken, std::nullopt)
    SV_PROPERTY(Text, account, setAccount, std::nullopt)
    SV_PROPERTY(Text, lastLoginIp, setLastLoginIp, std::nullopt)
    SV_PROPERTY(Text, status, setStatus, std::nullopt)

private:
    Text expiredTime_;
};
