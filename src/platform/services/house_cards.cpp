/*
 * Shows full-screen and banner adverts as cards that survive a change of scene. A full-screen card
 * holds the game from its creation to its destruction and, for a video, counts frames until it may
 * report the end. A banner card is laid out once from its place; a second behaviour on the same
 * card then keeps the reserved screen edges up to date, hides the banner while the game is held
 * and destroys it once its owner is gone.
 */
#include "platform/services/house_cards.h"

#include <cmath>

#include "engine/clock.h"
#include "engine/device/system_card.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace platform {
namespace {

using engine::BannerPosition;
using engine::SystemCard;
using engine::Vec2;
namespace anchor = engine::anchor;

/// Canvas units to one of the networks' units.
constexpr float kBannerScale = 1.3f;
/// In the order of `BannerPosition`.
constexpr Vec2 kBannerAnchors[] = {anchor::kTop,        anchor::kBottom,      anchor::kTopLeft, anchor::kTopRight,
                                   anchor::kBottomLeft, anchor::kBottomRight, anchor::kCentre};

// Runs one full-screen card. Its hold on the game is released in onDestroy(), so the two stay
// paired however the card goes.
class FullScreenShow : public engine::Behaviour {
public:
    explicit FullScreenShow(FullScreenCard how) : how_(std::move(how)) {}

private:
    void onCreate() override {
        card_ = object().get<SystemCard>();
        // Tells the caller whether the video had ended by the time of the answer; for a card
        // without video this is false.
        card_->onAnswer = [this](engine::PopUps::Answer) { how_.onClosed(finished_); };
        engine::holdGame();
    }

    void onDestroy() override { engine::releaseGame(); }

    void onFrame() override {
        // A card that is already going must not count on, or a video closed just before its end
        // could still report that it finished.
        if (!how_.isVideo || finished_ || object().isDoomed()) return;
        const float played = static_cast<float>(++frames_) / engine::kFramesPerSecond;
        // Rounds up, so the count reaches 0 only at the end: after 1.2 of 5 seconds it shows 4,
        // and the bar stands at 0.24.
        card_->countdown->setNumber(static_cast<int>(std::ceil(kHouseVideoSeconds - played)));
        card_->progress->fillAmount = played / kHouseVideoSeconds;
        if (played < kHouseVideoSeconds) return;
        // Set before the callback, and tested at the top, so that onFinished runs once.
        finished_ = true;
        card_->whilePlaying->setActive(false);
        card_->whenFinished->setActive(true);
        how_.onFinished();
    }

    FullScreenCard how_;
    engine::Handle<SystemCard> card_;
    int frames_ = 0;
    bool finished_ = false;
};

// Lays out one banner and, through the list of running ones, works out how much of the screen's
// edges all of them need together.
class BannerShow : public engine::Listed<BannerShow> {
public:
    explicit BannerShow(const BannerPlace& place) : place_(place) {}

    /// Keeps the screens clear of every banner that stands at the top or the bottom.
    static void reserveEdges() {
        float top = 0, bottom = 0;
        for (const BannerShow* banner : running()) {
            // A banner with an offset floats over the screen and reserves nothing.
            if (banner->place_.offset) continue;
            const float side = kBannerAnchors[static_cast<int>(banner->place_.position)].y;
            const float height = stripPixels(banner->place_.size.y * kBannerScale);
            // Banners at the same edge share one strip, as high as the tallest. Corner banners
            // count too; a centred one matches neither edge.
            if (side == 0) top = std::max(top, height);
            if (side == 1) bottom = std::max(bottom, height);
        }
        engine::reserveScreenEdges(top, bottom);
    }

private:
    /// The canvas shrinks to make room for the strip, and the banner shrinks with it.
    static float stripPixels(float units) {
        // Suppose the reference canvas is 1000 units high, the strip 100, the screen 1100 pixels,
        // and height is the tighter fit: the scale is 1100 / (1000 + 100) = 1, so the strip takes
        // 100 pixels.
        const Vec2 scales = engine::screenSize() / (engine::kReferenceCanvas + Vec2(0, units));
        return units * std::min(scales.x, scales.y);
    }

    void onCreate() override {
        const auto card = object().get<SystemCard>();
        engine::Layout& layout = card->body->layout;
        // A banner of 320 by 50 becomes 416 by 65 canvas units.
        layout.size = Vec2(place_.size) * kBannerScale;
        layout.anchor = place_.offset ? anchor::kTop : kBannerAnchors[static_cast<int>(place_.position)];
        layout.offset = place_.offset.value_or(Vec2{}) * kBannerScale;

        card->strip->layout.anchor = layout.anchor;
        const bool atEdge = !place_.offset && place_.position != BannerPosition::Center;
        card->strip->layout.size.y = atEdge ? layout.size.y : 0;
    }
    // Gives the strip back, or narrows it to what the remaining banners need.
    void onDisable() override { reserveEdges(); }

    BannerPlace place_;
};

/// Follows the size of the screen, makes way for a full-screen card, and takes the banner down after its owner.
class BannerWatch : public engine::Behaviour {
public:
    explicit BannerWatch(engine::Handle<engine::Tracked> owner) : owner_(std::move(owner)) {}

private:
    void onLateFrame() override {
        BannerShow::reserveEdges();
        // Hides the parts and not the card itself, so that this behaviour keeps running and can
        // show them again.
        for (engine::Object* part : object().children()) part->setActive(!engine::isGameHeld());
        if (!owner_) object().destroy();
    }

    engine::Handle<engine::Tracked> owner_;
};

engine::Object& openCard(std::string_view path) {
    engine::Object& card = *engine::open(path);
    card.keepAcrossScenes();
    return card;
}

}  // namespace

void showFullScreenCard(FullScreenCard card) {
    namespace cards = engine::system_cards;
    openCard(card.isVideo ? cards::kVideo : cards::kInterstitial).add<FullScreenShow>(card);
}

engine::Handle<engine::Object> showBannerCard(const BannerPlace& place, engine::Handle<engine::Tracked> owner) {
    engine::Object& card = openCard(engine::system_cards::kBanner);
    card.add<BannerShow>(place);
    card.add<BannerWatch>(owner);
    return card;
}

}  // namespace platform
