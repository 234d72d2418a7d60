#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/device/service.h"
#include "engine/geometry.h"

/// The three sources of adverts. Their callbacks come on the main thread, and never within the call that leads to them.
namespace engine {

struct AdvertRequest {
    /// The unit or placement to fill.
    std::string unit;
    std::map<std::string, std::string> extras;
};

struct AdvertReward {
    int amount = 0;
    std::string type;
};

/// Any may be left empty, and any may drop the advert that it belongs to.
struct AdvertEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failedToLoad;
    std::function<void(const std::string& error)> failedToShow;
    /// It came up on the screen, which counts as an impression.
    std::function<void()> opened;
    /// The player tapped it and is taken out of the game.
    std::function<void()> clicked;
    std::function<void(const AdvertReward&)> rewarded;
    std::function<void()> closed;
    /// Its screen is gone; after `closed`, unless the system took it away.
    std::function<void()> screenDestroyed;
};

/// Dropping an advert ends its events and removes a banner; one that fills the screen stays until it is closed.
class Advert {
public:
    virtual ~Advert() = default;

    AdvertEvents events;

    virtual void load(const AdvertRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    /// An advert that fills the screen is used up by this.
    virtual void show() = 0;
};

enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// In the networks' own units.
inline constexpr glm::ivec2 kStandardBannerSize{320, 50};

class Banner : public Advert {
public:
    virtual void hide() = 0;
    virtual void moveTo(BannerPosition position) = 0;
    /// From the top left corner of the screen, in the networks' units.
    virtual void moveTo(Vec2 offset) = 0;
};

enum class AdvertFormat { Interstitial, VideoInterstitial, RewardedVideo };

/// The first network, which knows the game by an application identifier and its adverts by units.
class UnitNetwork : public Service<UnitNetwork> {
public:
    virtual void pauseGameWhileCovered() = 0;
    virtual void initialise(const std::string& applicationId) = 0;

    /// It shows itself once loaded, unless it has been hidden.
    virtual std::unique_ptr<Banner> createBanner(glm::ivec2 size, BannerPosition position) = 0;
    virtual std::unique_ptr<Advert> create(AdvertFormat format) = 0;
    /// The one rewarded video that lasts for the run and is loaded again and again.
    virtual Advert& sharedRewardedVideo() = 0;
};

/// The second network, which knows its adverts by placements.
class PlacementNetwork : public Service<PlacementNetwork> {
public:
    /// It waits to be shown.
    virtual std::unique_ptr<Banner> createBanner(glm::ivec2 size) = 0;
    virtual std::unique_ptr<Advert> create(AdvertFormat format) = 0;
};

/// The video service, which keeps its placements filled by itself.
class VideoService : public Service<VideoService> {
public:
    enum class ShowResult { Failed, Skipped, Finished };

    virtual bool isSupported() const = 0;
    virtual bool isInitialised() const = 0;
    virtual void initialise(const std::string& gameId, bool testMode) = 0;

    virtual bool isReady(const std::string& placement) const = 0;
    /// `onResult` may be empty.
    virtual void show(const std::string& placement, std::function<void(ShowResult)> onResult) = 0;
};

}  // namespace engine
