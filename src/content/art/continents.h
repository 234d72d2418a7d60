#pragma once

#include <string>
#include <string_view>

namespace content {

/// The white outline of a region on a clear square; the region "League" has a club's shield.
inline std::string continentPicture(std::string_view region) {
    return "Continents/" + std::string(region);
}

}  // namespace content
