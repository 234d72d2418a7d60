#pragma once

#include <string_view>

#include "engine/colour.h"

/// The kits that a team can wear, numbered from 1.
namespace kits {

inline constexpr int kCount = 12;

enum class Pattern { Plain, Stripes, Pinstripes, Hoops, Halves, Sash, Band, Chevron, Checks, Sleeves };

struct Kit {
    engine::Colour shirt;
    /// Of the pattern, the collar and the cuffs.
    engine::Colour trim;
    engine::Colour shorts;
    engine::Colour socks;
    Pattern pattern = Pattern::Plain;
};

/// A number out of range gives the nearest kit.
const Kit& byNumber(int number);

/// Whether two teams in these kits can be told apart at a glance.
bool contrast(int first, int second);
/// A random kit among those that contrast with `own`.
int drawOpponent(int own);

/// The sides whose kits the menu shows off, in order.
inline constexpr std::string_view kNations[] = {"Argentina", "EEUU",  "England", "France",
                                                "Germany",   "Italy", "Spain",   "Brazil"};

}  // namespace kits
