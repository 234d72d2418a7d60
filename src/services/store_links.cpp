/*
 * Turns settings, package names and advert policy addresses into strings for the device's
 * openPage. Package names and policy addresses are checked first; one that fails is replaced by an
 * empty string, which still goes to openPage, while the settings' page addresses pass through as
 * they are.
 */
#include "services/store_links.h"

#include <algorithm>
#include <cctype>

#include "engine/device/device.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "services/ad_constants.h"

namespace links {
namespace {

constexpr std::string_view kSafeSchemes[] = {"http://", "https://", "market://"};

bool isStoreIdentifier(std::string_view package) {
    // The parameter is unsigned char because std::isalnum is undefined for negative values, which
    // a plain char can hold.
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; };
    return !package.empty() && std::ranges::all_of(package, allowed);
}

bool isWebOrStoreAddress(std::string_view address) {
    return std::ranges::any_of(kSafeSchemes, [&](std::string_view scheme) { return address.starts_with(scheme); }) &&
           std::ranges::none_of(address, [](unsigned char c) { return std::iscntrl(c); });
}

void openSetting(std::string_view key) {
    engine::device().openPage(engine::settings::text(key));
}

}  // namespace

std::string storePageAddress(std::string_view package) {
    const std::string store = engine::settings::text("storePageAddress");
    // The identifier is appended unescaped, hence the check: "com.example.game" passes, while
    // "a&b=c" gives an empty address.
    return !store.empty() && isStoreIdentifier(package) ? store + std::string(package) : "";
}

void openStorePage(std::string_view package) {
    engine::device().openPage(storePageAddress(package));
}

void openOwnStorePage() {
    openStorePage(AdConstants::packageName);
}

void openOtherGamePage() {
    openSetting("otherGameAddress");
}

void openChannelPage() {
    openSetting("channelAddress");
}

void openSocialPage() {
    openSetting("socialPageAddress");
}

void openSocialAppProfile() {
    openSetting("socialAppAddress");
}

void openPolicyLink(std::string_view address) {
    const bool safe = isWebOrStoreAddress(address);
    if (!safe && !address.empty()) engine::log("refused a link that is neither a web nor a store address");
    engine::device().openPage(safe ? std::string(address) : "");
}

}  // namespace links
