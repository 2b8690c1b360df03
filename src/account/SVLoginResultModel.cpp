#include "account/SVLoginResultModel.h"

#include "General/QZKit/QZUTF16.h"

namespace {
constexpr std::size_t kMillisecondDigits = 13;
constexpr std::size_t kSecondDigits = 10;
} // namespace

SVLoginResultModel::Text SVLoginResultModel::expiredTime() const {
    if (!expiredTime_ || QZUTF16::length(*expiredTime_) < kMillisecondDigits) return expiredTime_;
    return QZUTF16::substring(*expiredTime_, 0, kSecondDigits);
}

SVLoginResultModel SVLoginResultModel::fromJson(const nlohmann::ordered_json& data) {
    SVLoginResultModel record;
    fieldList().fromJson(record, data);
    return record;
}

const QZFieldList<SVLoginResultModel>& SVLoginResultModel::fieldList() {
    using M = SVLoginResultModel;
    static const auto list = QZFieldList<M>()
                                 .field("idStr", &M::idStr, &M::setIdStr, "id")
                                 .field("version", &M::version, &M::setVersion)
                                 .field("mac", &M::mac, &M::setMac)
                                 .field("lastUpdatedBy", &M::lastUpdatedBy, &M::setLastUpdatedBy)
                                 .field("lastUpdatedDate", &M::lastUpdatedDate, &M::setLastUpdatedDate)
                                 .field("createdDate", &M::createdDate, &M::setCreatedDate)
                                 .field("expiredTime", &M::expiredTime, &M::setExpiredTime)
                                 .field("type", &M::type, &M::setType)
                                 .field("lastLoginDate", &M::lastLoginDate, &M::setLastLoginDate)
                                 .field("password", &M::password, &M::setPassword)
                                 .field("createdBy", &M::createdBy, &M::setCreatedBy)
                                 .field("token", &M::token, &M::setToken)
                                 .field("account", &M::account, &M::setAccount)
                                 .field("lastLoginIp", &M::lastLoginIp, &M::setLastLoginIp)
                                 .field("status", &M::status, &M::setStatus);
    return list;
}
