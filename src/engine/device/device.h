#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/colour.h"
#include "engine/device/service.h"

namespace engine {

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

/// A picture and a few words for another application to pass on.
struct ShareRequest {
    std::string fileAddress;
    std::string mediaType;
    std::string subject;
    std::string text;
};

struct Notification {
    std::chrono::seconds delay;
    std::string title;
    std::string message;
    std::string smallIcon;
    Colour smallIconColour;
};

/// What the game asks of the operating system.
class Device : public Service<Device> {
public:
    virtual std::string productName() const = 0;
    virtual std::string productVersion() const = 0;

    /// The user's language by its English name, such as "German"; "Unknown" for one that the game does not speak.
    virtual std::string language() const = 0;
    /// The standard name of the time zone, as the system gives it.
    virtual std::string timeZone() const = 0;
    virtual Reachability reachability() const = 0;
    virtual std::vector<std::string> installedPackages() const = 0;

    virtual void keepScreenAwake() = 0;
    /// Hands the address, unchecked, to whichever application deals with it. An empty one tells the player that
    /// there is no such page.
    virtual void openPage(const std::string& address) = 0;
    virtual void share(const ShareRequest& request) = 0;
    virtual void cancelNotifications() = 0;
    virtual void scheduleNotification(const Notification& notification) = 0;
};

inline Device& device() {
    return Device::get();
}

}  // namespace engine
