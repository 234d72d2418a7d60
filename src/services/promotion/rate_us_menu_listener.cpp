/*
 * Handles a tap on a star: it repaints the row, then either closes the dialog or plays a scale
 * tween whose completion opens the store page, records the rating and destroys the dialog. Opened
 * in the match scene, it also stops time and hides the HUD in onCreate; onDisable undoes both,
 * guided by pausedMatch_.
 */
#include "services/promotion/rate_us_menu_listener.h"

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "services/store_links.h"
#include "state/controller_script.h"
#include "state/scene_names.h"
#include "state/tags.h"

namespace {

constexpr int kFirstHappyStar = 3;
constexpr float kCelebrationSeconds = 2;

}  // namespace

void RateUsMenuListener::onCreate() {
    pausedMatch_ = engine::currentScene() == scenes::kMatch;
    if (!pausedMatch_) return;
    engine::setTimeScale(0);
    hud = engine::findByTag(tags::kHud);
    if (hud) hud->setActive(false);
}

void RateUsMenuListener::onDisable() {
    if (!pausedMatch_) return;
    engine::setTimeScale(1);
    if (hud && !hud->isDoomed()) hud->setActive(true);
}

void RateUsMenuListener::rate(engine::Object& starr) {
    const int count = std::stoi(starr.name);
    engine::log("{}", count);
    // Indices start at 0: an object named "3" lights stars 0 to 3, four in all, and is the lowest
    // that passes kFirstHappyStar.
    for (int index = 0; index < std::ssize(stars); ++index)
        stars[index]->setSprite(index <= count ? coloredstar : star);
    if (count < kFirstHappyStar) return LaterButtonClicked();

    // A second star, tapped while the dialog is still large, must not make that size its own.
    engine::stopTweens(object());
    object().localScale = engine::Vec3{1};
    // Unscaled, because over a match the time scale is 0 and a scaled tween would never finish.
    engine::scaleFrom(object(), {2, 2, 0}, {.seconds = kCelebrationSeconds, .unscaled = true, .onComplete = [this] {
                                                RateNowButtonClicked();
                                            }});
}

void RateUsMenuListener::RateNowButtonClicked() {
    links::openOwnStorePage();
    ControllerScript::userHasRatedApp();
    object().root().destroy();
}

void RateUsMenuListener::LaterButtonClicked() {
    object().root().destroy();
}
