#include "core/SVMouseInfoItem.h"

#include "platform/foundation/Context.h"

namespace {

constexpr const char* kVid = "SV_Sorvane_Vid_Key";
constexpr const char* kPid = "SV_Sorvane_Pid_Key";
constexpr const char* kMouseSource = "SV_Sorvane_MouseSource_Key";
constexpr const char* kSn = "SV_Sorvane_Sn_Key";
constexpr const char* kDpi = "SV_Sorvane_Dpi_Key";
constexpr const char* kLed = "SV_Sorvane_Led_Key";
constexpr const char* kPower = "SV_Sorvane_Power_Key";
constexpr const char* kPowerPercent = "SV_Sorvane_PowerPercent_Key";
constexpr const char* kIcType = "SV_Sorvane_IcType_Key";
constexpr const char* kDeviceType = "SV_Sorvane_DeviceType_Key";
constexpr const char* kMouseType = "SV_Sorvane_MouseType_Key";
constexpr const char* kDongleVersion = "SV_Sorvane_DongleVersion_Key";
constexpr const char* kFirmwareVersion = "SVFirmwareVersionKey";

} // namespace

SVMouseInfoItem::SVMouseInfoItem() : defaults_(platform::Context::current().userDefaults()) {
    setDongleVersion(std::string());
}

std::string SVMouseInfoItem::storedText(const std::string& key) const {
    return defaults_.stringForKey(key).value_or(std::string());
}

std::uint16_t SVMouseInfoItem::vid() const {
    return static_cast<std::uint16_t>(defaults_.integerForKey(kVid));
}
void SVMouseInfoItem::setVid(std::uint16_t value) {
    defaults_.setObjectAndSynchronize(kVid, value);
}

std::uint16_t SVMouseInfoItem::pid() const {
    return static_cast<std::uint16_t>(defaults_.integerForKey(kPid));
}
void SVMouseInfoItem::setPid(std::uint16_t value) {
    defaults_.setObjectAndSynchronize(kPid, value);
}

void SVMouseInfoItem::setMouseSource(std::uint64_t value) {
    mouseSource_ = value;
    defaults_.setObjectAndSynchronize(kMouseSource, value);
}

std::string SVMouseInfoItem::sn() const {
    return storedText(kSn);
}
void SVMouseInfoItem::setSn(const std::optional<std::string>& value) {
    defaults_.setObjectAndSynchronize(kSn, value ? nlohmann::json(*value) : nlohmann::json());
}

std::int64_t SVMouseInfoItem::dpi() const {
    return dpi_ > 0 ? dpi_ : defaults_.integerForKey(kDpi);
}
void SVMouseInfoItem::setDpi(std::int64_t value) {
    dpi_ = value;
    defaults_.setObjectAndSynchronize(kDpi, value);
}

std::int64_t SVMouseInfoItem::led() const {
    return defaults_.integerForKey(kLed);
}
void SVMouseInfoItem::setLed(std::int64_t value) {
    defaults_.setObjectAndSynchronize(kLed, value);
}

double SVMouseInfoItem::power() const {
    return defaults_.doubleForKey(kPower);
}
void SVMouseInfoItem::setPower(double value) {
    defaults_.setObjectAndSynchronize(kPower, value);
}

double SVMouseInfoItem::powerPercent() const {
    return defaults_.doubleForKey(kPowerPercent);
}
void SVMouseInfoItem::setPowerPercent(double value) {
    defaults_.setObjectAndSynchronize(kPowerPercent, value);
}

std::uint64_t SVMouseInfoItem::icType() const {
    if (icType_ != 0) return icType_;
    return defaults_.hasKey(kIcType) ? static_cast<std::uint64_t>(defaults_.integerForKey(kIcType)) : 1;
}
void SVMouseInfoItem::setIcType(std::uint64_t value) {
    if (value == icType_) return;
    icType_ = value;
    defaults_.setObjectAndSynchronize(kIcType, value);
}

void SVMouseInfoItem::setdeviceType(std::uint64_t value) {
    if (value == deviceType_) return;
    deviceType_ = value;
    defaults_.setObjectAndSynchronize(kDeviceType, value);
}

std::uint64_t SVMouseInfoItem::mouseType() const {
    return mouseType_ != 0 ? mouseType_ : static_cast<std::uint64_t>(defaults_.integerForKey(kMouseType));
}
void SVMouseInfoItem::setMouseType(std::uint64_t value) {
    if (value == mouseType_) return;
    mouseType_ = value;
    defaults_.setObjectAndSynchronize(kMouseType, value);
}

std::string SVMouseInfoItem::dongleVersion() const {
    return storedText(kDongleVersion);
}
void SVMouseInfoItem::setDongleVersion(const std::optional<std::string>& value) {
    defaults_.setObjectAndSynchronize(kDongleVersion, value ? nlohmann::json(*value) : nlohmann::json());
}

std::string SVMouseInfoItem::firmwareVersion() const {
    return storedText(kFirmwareVersion);
}
void SVMouseInfoItem::setFirmwareVersion(const std::optional<std::string>& value) {
    defaults_.setObjectAndSynchronize(kFirmwareVersion, value.value_or(std::string()));
}
