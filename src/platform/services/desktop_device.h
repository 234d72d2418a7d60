#pragma once

#include "engine/device/device.h"

namespace platform {

/// A desktop has no share sheet, notification scheduler or store packages, so what the game asks of those is only
/// recorded in the data folder: in "shares.jsonl" and "notifications.jsonl".
class DesktopDevice : public engine::Device {
public:
    /// When `unattended`, pages go to "pages.jsonl" instead of the browser.
    explicit DesktopDevice(bool unattended) : unattended_(unattended) {}

    std::string productName() const override { return "Brendavor"; }
    std::string productVersion() const override;

    std::string language() const override;
    std::string timeZone() const override;
    engine::Reachability reachability() const override;
    std::vector<std::string> installedPackages() const override { return {}; }

    void keepScreenAwake() override;
    void openPage(const std::string& address) override;
    void share(const engine::ShareRequest& request) override;
    void cancelNotifications() override;
    void scheduleNotification(const engine::Notification& notification) override;

private:
    bool unattended_;
};

}  // namespace platform
