// Finds out whether the server offers newer firmware for the mouse and for its USB receiver, downloads
// the offered file, remembers per product where it lies and announces that it is ready; also holds the
// check of the application's own version against the maker's manifest.
#pragma once

#include "device/update/SVOTAModel.h"

#include <optional>
#include <string>

class SVOTAUpdateManager {
public:
    virtual ~SVOTAUpdateManager() = default;
    static SVOTAUpdateManager& sharedInstance();

    // Ask the server for an offer for the mouse ("MOUSE") or the receiver ("USB") and download it unless
    // the same file is already here.
    virtual void checkOTAInfo();
    virtual void checkDongleOTAInfo();
    // Nothing happens for an empty address.
    virtual void downLoadFileFromUrl(const std::string& url);
    virtual void downLoadDongleFileFromUrl(const std::string& url);

    // Whether a downloaded file lies at the stored path.
    bool needUpdate();
    bool needUpdateDongle();
    // The stored path for the current product code, or an empty text.
    std::string filePath();
    std::string filePathDongle();
    // Store the path under the current product code's key and flush.
    void setFilePath(const std::string& path);
    void setFilePathDongle(const std::string& path);
    // Remove the downloaded file; only once it is gone is its key blanked.
    void deleteOTAFile();
    void deleteDongleOTAFile();

    const std::optional<SVOTAModel>& otaModel() const { return otaModel_; }
    void setOtaModel(std::optional<SVOTAModel> value) { otaModel_ = std::move(value); }
    const std::optional<SVOTAModel>& otaDongleModel() const { return otaDongleModel_; }
    void setOtaDongleModel(std::optional<SVOTAModel> value) { otaDongleModel_ = std::move(value); }

    // Fetches the version manifest and offers the update when it names a later version than ours.
    virtual void checkAppVersion();
    virtual void showAppUpdateAlertView();

    // Whether version `a` orders after `b`: letters without regard to case, runs of digits by their value.
    static bool isLaterVersion(const std::string& a, const std::string& b);

private:
    struct Target;
    static const Target& mouse();
    static const Target& dongle();
    void check(const Target& target);
    void download(const Target& target, const std::string& url);
    std::string storedPath(const Target& target);
    bool hasFile(const Target& target);
    void storePath(const Target& target, const std::string& path);
    void deleteFile(const Target& target);

    std::optional<SVOTAModel> otaModel_;
    std::optional<SVOTAModel> otaDongleModel_;
};
