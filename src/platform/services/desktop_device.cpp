/*
 * Answers the game's questions about the machine and carries out its requests as far as a desktop
 * can. Language, time zone and network state are read from the system at each call. Pages go to
 * the browser or, when unattended, to a journal, while shares and notifications become journal
 * entries. Messages to the player go through the installed PopUps, which must therefore be in
 * place before openPage() or share() is called.
 */
#include "platform/services/desktop_device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/device/pop_ups.h"
#include "engine/log.h"
#include "engine/storage/files.h"
#include "platform/services/journal.h"

namespace platform {
namespace {

constexpr std::string_view kNotificationsFile = "notifications.jsonl";

constexpr std::pair<std::string_view, const char*> kLanguageNames[] = {
    {"de", "German"},  {"en", "English"},  {"es", "Spanish"}, {"fr", "French"},
    {"it", "Italian"}, {"ja", "Japanese"}, {"ru", "Russian"}, {"zh", "Chinese"},
};

// True for a running interface, other than loopback, that has an IPv4 or IPv6 address. Entries
// without an address are legal in the list, so the pointer is tested before it is followed.
bool leadsOutside(const ifaddrs& interface) {
    if (!interface.ifa_addr || (interface.ifa_flags & IFF_LOOPBACK) || !(interface.ifa_flags & IFF_RUNNING))
        return false;
    return interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6;
}

void tell(std::string title, std::string message) {
    engine::PopUps::get().showMessage({.title = std::move(title), .message = std::move(message)});
}

}  // namespace

std::string DesktopDevice::productVersion() const {
    return BRENDAVOR_VERSION;
}

std::string DesktopDevice::language() const {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    for (const auto& [code, name] : kLanguageNames) {
        // Looks at the first preferred locale alone: with Portuguese first and English second the
        // answer is "Unknown", as it is when SDL has no list. The region is kept in a separate
        // field, so "en" matches for every English-speaking country.
        if (locales && locales->language && locales->language == code) return name;
    }
    return "Unknown";
}

std::string DesktopDevice::timeZone() const {
    tzset();
    // Entry 0 is the zone's name in standard time, also while daylight saving is in force.
    return tzname[0];
}

// Prefers a local network to mobile data, whatever the order of the list. If "wwan0" comes first,
// `best` becomes CarrierData and the search goes on; a later "eth0" with an address returns
// LocalNetwork at once. A failed query counts as not reachable.
engine::Reachability DesktopDevice::reachability() const {
    ifaddrs* first = nullptr;
    auto best = engine::Reachability::NotReachable;
    if (getifaddrs(&first) != 0) return best;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(first, freeifaddrs);
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        if (!leadsOutside(*interface)) continue;
        // The names of mobile-broadband interfaces begin with "ww".
        if (!std::string_view(interface->ifa_name).starts_with("ww")) return engine::Reachability::LocalNetwork;
        best = engine::Reachability::CarrierData;
    }
    return best;
}

void DesktopDevice::keepScreenAwake() {
    SDL_DisableScreenSaver();
}

void DesktopDevice::openPage(const std::string& address) {
    if (address.empty()) return tell("No page to open", "This copy of the game has no address for that page.");
    // Comes after the test for an empty address, so an unattended run also gets the message and
    // records no blank entry.
    if (unattended_) return appendToJournal("pages.jsonl", {{"address", address}});
    // The address goes to the system's opener as one argument; no shell reads it.
    if (SDL_OpenURL(address.c_str()) == 0) return;
    engine::log("cannot open a page: {}", SDL_GetError());
    tell("No page to open", "The browser could not be started.");
}

void DesktopDevice::share(const engine::ShareRequest& request) {
    appendToJournal("shares.jsonl", {{"file", request.fileAddress},
                                     {"type", request.mediaType},
                                     {"subject", request.subject},
                                     {"text", request.text}});
    tell("Ready to share", "The picture is saved in the game's data folder.");
}

void DesktopDevice::cancelNotifications() {
    std::error_code error;
    // Removing a file that doesn't exist is no error, so cancelling with nothing scheduled logs
    // nothing.
    std::filesystem::remove(engine::dataFile(kNotificationsFile), error);
    if (error) engine::log("cannot cancel the notifications: {}", error.message());
}

void DesktopDevice::scheduleNotification(const engine::Notification& notification) {
    const engine::Colour colour = notification.smallIconColour;
    // The delay is stored relative to the "time" that the journal adds to the entry.
    appendToJournal(kNotificationsFile, {{"delaySeconds", notification.delay.count()},
                                         {"title", notification.title},
                                         {"message", notification.message},
                                         {"icon", notification.smallIcon},
                                         {"iconColour", {colour.r, colour.g, colour.b, colour.a}}});
}

}  // namespace platform
