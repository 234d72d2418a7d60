#pragma once

#include <functional>
#include <string_view>

// Every change of the coin balance, each with the refresh of the header bar that goes with it.

void creditCoins(int amount);

/// Takes the price and runs `deliver`; the new balance and all that `deliver` stores reach storage together.
/// With too few coins, does nothing and gives false.
bool pay(int price, const std::function<void()>& deliver);

/// Like `pay`, but with too few coins opens the dialog that shows how many are missing.
bool payOrOfferCoins(int price, const std::function<void()>& deliver, std::string_view message = "Insufficient Coins");
