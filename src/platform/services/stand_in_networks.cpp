/*
 * Imitates the advert networks without any network traffic. Loading takes a fixed delay and then
 * succeeds or fails according to the "advertStandIn" setting; showing opens one of the house
 * cards, whose callbacks become the events that the game listens for. Adverts share one Postman,
 * which runs the delayed calls. Those calls hold handles to their advert, not ownership, so an
 * advert may be dropped at any moment and its pending events lapse.
 */
#include "platform/services/stand_in_networks.h"

#include "engine/clock.h"
#include "engine/device/advert_networks.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "engine/settings.h"
#include "platform/services/house_cards.h"

namespace platform {
namespace {

using engine::AdvertEvents;
using engine::AdvertFormat;
using engine::Handle;

constexpr float kLoadSeconds = 0.5f;

/// Empty while there are adverts to be had.
std::string loadError() {
    const std::string mode = engine::settings::text("advertStandIn");
    return mode == "fail" ? "Network error" : mode == "no-fill" ? "No fill" : "";
}

/// Delivers the networks' callbacks on later frames, whatever the scene and the time scale.
class Postman : public engine::Behaviour {
public:
    static void deliver(float delay, std::function<void()> call) {
        static Handle<Postman> postman;
        // Spawned on first use, and again if the object has been destroyed since.
        if (!postman) postman = engine::spawn("Advert stand-in").add<Postman>();
        postman->run(after(delay, std::move(call)));
    }

private:
    void onCreate() override { object().keepAcrossScenes(); }

    // Takes its parameters by value, because the coroutine outlives the call that started it.
    static engine::Routine after(float delay, std::function<void()> call) {
        co_await engine::unscaledSeconds(delay);
        call();
    }
};

/// The loading that banners and full-screen adverts have in common.
template <class Interface>
class StandIn : public Interface, public engine::Tracked {
public:
    void load(const engine::AdvertRequest&) override {
        // A second load() while one is under way is ignored, so each loading ends in a single
        // event.
        if (std::exchange(loading_, true)) return;
        Postman::deliver(kLoadSeconds, [self = Handle<StandIn>(this)] {
            if (self) self->finishLoading();
        });
    }

    bool isLoaded() const override { return loaded_; }

protected:
    /// The handler may drop this advert, so it runs from a copy and nothing of the advert may be touched afterwards.
    void raise(auto AdvertEvents::*event, const auto&... arguments) {
        if (const auto handler = this->events.*event) handler(arguments...);
    }

    /// A call that raises the event if this advert is still there by then.
    std::function<void()> raising(auto AdvertEvents::*event, auto... arguments) {
        return [=, self = Handle<StandIn>(this)] {
            if (self) self->raise(event, arguments...);
        };
    }

    virtual void noteLoaded() {}

    bool loaded_ = false;

private:
    // Settles both flags before raising anything, since a handler may drop this advert or call
    // load() again at once.
    void finishLoading() {
        const std::string error = loadError();
        loading_ = false;
        loaded_ = error.empty();
        if (!loaded_) return raise(&AdvertEvents::failedToLoad, error);
        // Runs before the event because the advert may be gone after it. A waiting banner thus
        // puts up its card here, while its "opened" event is still left to the Postman.
        noteLoaded();
        raise(&AdvertEvents::loaded);
    }

    bool loading_ = false;
};

// An advert that fills the screen. Each successful load pays for one show().
class FullScreenAdvert : public StandIn<engine::Advert> {
public:
    explicit FullScreenAdvert(AdvertFormat format) : format_(format) {}

    void show() override {
        // Uses up the loaded state: a second show() without a new load() raises failedToShow.
        if (!std::exchange(loaded_, false)) {
            return Postman::deliver(0, raising(&AdvertEvents::failedToShow, std::string("Not loaded")));
        }
        Postman::deliver(0, raising(&AdvertEvents::opened));
        const auto finished = [pays = format_ == AdvertFormat::RewardedVideo,
                               reward = raising(&AdvertEvents::rewarded, engine::AdvertReward{1, "Reward"})] {
            // The reward comes when the video ends, with the card still up; closing early earns
            // none.
            if (pays) reward();
        };
        // Each call checks the advert for itself, so if the "closed" handler drops it, the second
        // event is skipped.
        const auto closed = [close = raising(&AdvertEvents::closed),
                             gone = raising(&AdvertEvents::screenDestroyed)](bool) {
            close();
            gone();
        };
        // Every format but Interstitial is shown as a video.
        showFullScreenCard({format_ != AdvertFormat::Interstitial, finished, closed});
    }

private:
    AdvertFormat format_;
};

// A banner that remembers whether it is wanted, apart from whether it is loaded. So show() may
// come before loading ends, and the card then appears from noteLoaded().
class BannerAdvert : public StandIn<engine::Banner> {
public:
    BannerAdvert(BannerPlace place, bool showsOnceLoaded) : place_(place), wanted_(showsOnceLoaded) {}

    void show() override {
        wanted_ = true;
        // A banner that is already up is left alone and raises no second "opened".
        if (!loaded_ || card_) return;
        card_ = showBannerCard(place_, this);
        Postman::deliver(0, raising(&AdvertEvents::opened));
    }

    void hide() override {
        wanted_ = false;
        // `loaded_` stays set, so a later show() needs no new load().
        if (const auto card = std::exchange(card_, nullptr)) card->destroy();
    }

    // Builds a place without an offset, which would otherwise override the new position.
    void moveTo(engine::BannerPosition position) override { place({place_.size, position}); }
    void moveTo(engine::Vec2 offset) override { place({.size = place_.size, .offset = offset}); }

private:
    void noteLoaded() override {
        if (wanted_) show();
    }

    // A visible card is replaced by a new one, without a further "opened" event. A hidden banner
    // just keeps the place for its next show().
    void place(const BannerPlace& newPlace) {
        place_ = newPlace;
        if (!card_) return;
        card_->destroy();
        card_ = showBannerCard(place_, this);
    }

    BannerPlace place_;
    bool wanted_;
    Handle<engine::Object> card_;
};

/// It needs no account, and its cards always hold the game.
class StandInUnitNetwork : public engine::UnitNetwork {
public:
    void pauseGameWhileCovered() override {}
    void initialise(const std::string&) override {}

    std::unique_ptr<engine::Banner> createBanner(glm::ivec2 size, engine::BannerPosition position) override {
        // Appears by itself once loaded, unless hide() is called first.
        return std::make_unique<BannerAdvert>(BannerPlace{size, position}, true);
    }
    std::unique_ptr<engine::Advert> create(AdvertFormat format) override {
        return std::make_unique<FullScreenAdvert>(format);
    }
    // Every caller gets the same advert, so they also share its loaded state and its event
    // handlers.
    engine::Advert& sharedRewardedVideo() override { return rewardedVideo_; }

private:
    FullScreenAdvert rewardedVideo_{AdvertFormat::RewardedVideo};
};

class StandInPlacementNetwork : public engine::PlacementNetwork {
public:
    std::unique_ptr<engine::Banner> createBanner(glm::ivec2 size) override {
        // Stays hidden after loading until show() is called.
        return std::make_unique<BannerAdvert>(BannerPlace{size}, false);
    }
    std::unique_ptr<engine::Advert> create(AdvertFormat format) override {
        return std::make_unique<FullScreenAdvert>(format);
    }
};

/// One video at a time fills every placement.
class StandInVideoService : public engine::VideoService {
public:
    bool isSupported() const override { return true; }
    bool isInitialised() const override { return initialised_; }

    void initialise(const std::string&, bool) override {
        initialised_ = true;
        refill();
    }

    // False before initialise(), since `readyAt_` is then empty. After a refill at 10.0 seconds
    // the video is ready from 10.5, unless the setting asks for failure.
    bool isReady(const std::string&) const override {
        return readyAt_ && engine::unscaledTime() >= *readyAt_ && loadError().empty();
    }

    void show(const std::string& placement, std::function<void(ShowResult)> onResult) override {
        const auto report = [onResult](ShowResult result) {
            if (onResult) onResult(result);
        };
        if (!isReady(placement)) return Postman::deliver(0, [report] { report(ShowResult::Failed); });
        // No other video is ready while this card is up, so a second show() reports Failed.
        readyAt_.reset();
        const auto closed = [this, report](bool finished) {
            refill();
            // Finished was already reported when the video ended, so closing adds a result only
            // for one that was cut short.
            if (!finished) report(ShowResult::Skipped);
        };
        showFullScreenCard(
            {.isVideo = true, .onFinished = [report] { report(ShowResult::Finished); }, .onClosed = closed});
    }

private:
    void refill() { readyAt_ = engine::unscaledTime() + kLoadSeconds; }

    bool initialised_ = false;
    std::optional<double> readyAt_;
};

}  // namespace

// Replaces all three advert interfaces, so the game's advert code runs unchanged against these
// imitations.
void installStandInNetworks() {
    engine::UnitNetwork::install(std::make_unique<StandInUnitNetwork>());
    engine::PlacementNetwork::install(std::make_unique<StandInPlacementNetwork>());
    engine::VideoService::install(std::make_unique<StandInVideoService>());
}

}  // namespace platform
