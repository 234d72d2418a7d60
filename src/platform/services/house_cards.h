#pragma once

#include <functional>
#include <optional>

#include "engine/device/advert_networks.h"
#include "engine/scene/object.h"

/// The stand-in's adverts as the player sees them. They stay up when the scene changes.
namespace platform {

inline constexpr float kHouseVideoSeconds = 5;

struct FullScreenCard {
    bool isVideo = false;
    /// A video has played to its end; the card is still up.
    std::function<void()> onFinished;
    std::function<void(bool finished)> onClosed;
};

/// The game is held until the player closes the card.
void showFullScreenCard(FullScreenCard card);

struct BannerPlace {
    glm::ivec2 size;
    engine::BannerPosition position = engine::BannerPosition::Top;
    /// Overrides the position.
    std::optional<engine::Vec2> offset;
};

/// The card goes when it is destroyed or `owner` is gone. At the top or bottom it has a strip of the screen to itself.
engine::Handle<engine::Object> showBannerCard(const BannerPlace& place, engine::Handle<engine::Tracked> owner);

}  // namespace platform
