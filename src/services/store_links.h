#pragma once

#include <string>
#include <string_view>

/// Pages outside the game. The addresses are settings; where one is not set, a pop-up says so.
namespace links {

/// The store's page of an application. Empty when the settings name no store, or `package` is no store identifier.
std::string storePageAddress(std::string_view package);

void openStorePage(std::string_view package);
/// This game's own.
void openOwnStorePage();
/// The maker's other game, that the world map and the sliding panel point to.
void openOtherGamePage();

void openChannelPage();
void openSocialPage();
/// The maker's profile in the social network's application.
void openSocialAppProfile();

/// For an address from the advert policy, which may have been downloaded: only a web or store address is opened.
void openPolicyLink(std::string_view address);

}  // namespace links
