#pragma once

#include <string_view>

namespace sprites {

/// Not a texture but the bytes of a PNG file, as a `std::string` resource.
inline constexpr std::string_view kSharePicture = "banner";

}  // namespace sprites

namespace templates {

inline constexpr std::string_view kAdvertBreak = "Extras/AdvertBreak";
inline constexpr std::string_view kSlidingPanel = "Extras/SlidingPanel";
inline constexpr std::string_view kCentredBanner = "Extras/CentredBanner";

}  // namespace templates

namespace scenes {

inline constexpr std::string_view kAdvertRequests = "AdvertRequests";
inline constexpr std::string_view kAdvertButtons = "AdvertButtons";
inline constexpr std::string_view kAdvertAdapters = "AdvertAdapters";

}  // namespace scenes
