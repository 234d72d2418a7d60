#pragma once

#include <string_view>

#include "state/template_paths.h"

/// The stored record of whether a competition's prize is owed or paid. With it the prize is paid once, however often
/// the final dialog opens, and is not lost if the game closes before it does.
struct Prize {
    std::string_view key;
    std::string_view finalDialog;

    /// The competition has just been decided, or a replay has taken that back. Does not save.
    void setDue(bool due) const;
    /// Adds the coins to the balance unless this prize has been paid.
    void pay(int coins) const;
    void openDialogIfDue() const;
};

inline constexpr Prize kLeaguePrize{"leaguaePrize", templates::kLeagueFinalDialog};
inline constexpr Prize kWorldCupPrize{"wcPrize", templates::kWorldCupFinalDialog};
inline constexpr Prize kKnockoutPrize{"SuddenDeathPrize", templates::kKnockoutFinalDialog};
