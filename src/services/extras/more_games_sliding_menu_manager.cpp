/*
 * Slides a panel in and out and stops the game clock while it is out. Both directions go through
 * slide, which sets the open flag, clock, background and joystick at once and then starts the
 * tweens. The extra buttons are hidden as closing starts and grow in only when an opening slide
 * arrives.
 */
#include "services/extras/more_games_sliding_menu_manager.h"

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "services/store_links.h"
#include "state/scene_names.h"
#include "state/tags.h"

namespace {

constexpr engine::Vec3 kOpenPosition{28.18f, 0, 0};
constexpr engine::Vec3 kClosedPosition{-334.9f, 0, 0};
constexpr float kSlideSeconds = 0.7f;
constexpr float kArrowSeconds = 1;
constexpr float kButtonSeconds = 0.6f;

}  // namespace

void MoreGamesSlidingMenuManager::onCreate() {
    engine::log("--->>> {}", engine::currentScene());
    // Elsewhere the handle stays empty, which slide allows for.
    if (engine::currentScene() == scenes::kMatch) joystick = engine::findByTag(tags::kMobileJoystick);
    // Starts from a known state: buttons hidden, clock running and the panel on its way to the
    // closed position.
    closeSlidingMenu(true);
}

void MoreGamesSlidingMenuManager::knobArrowButtonClicked() {
    isMenuOpen ? closeSlidingMenu(true) : openSlidingMenu(true);
}

void MoreGamesSlidingMenuManager::openSlidingMenu(bool animated) {
    slide(true, animated);
}

void MoreGamesSlidingMenuManager::closeSlidingMenu(bool animated) {
    facebookButton->setActive(false);
    rateUsButton->setActive(false);
    slide(false, animated);
}

void MoreGamesSlidingMenuManager::slide(bool open, bool animated) {
    // Set before the tweens start, because the arrival handler reads it.
    isMenuOpen = open;
    engine::setTimeScale(open ? 0 : 1);
    transparentBackgroudImage->setActive(open);
    if (joystick) joystick->setActive(!open);

    // The tweens run on unscaled time; on game time they would stand still while the clock is at
    // 0.
    engine::turnTo(*knobArrowSprite, engine::fromEuler({0, 0, open ? 180 : 0}),
                   {.seconds = kArrowSeconds, .unscaled = true, .local = true});
    const auto arrive = [self = engine::Handle<MoreGamesSlidingMenuManager>(this)] {
        // Closing slides arrive here too, and the player may close the panel, or the scene may
        // end, before an opening one does. The buttons appear only if the menu still exists and is
        // open.
        if (self && self->isMenuOpen) self->displayOtherButtons();
    };
    engine::moveTo(*slidingBackground, open ? kOpenPosition : kClosedPosition,
                   {.seconds = animated ? kSlideSeconds : 0,
                    .ease = engine::Ease::OutBounce,
                    .unscaled = true,
                    .local = true,
                    .onComplete = arrive});
}

void MoreGamesSlidingMenuManager::displayOtherButtons() {
    for (const auto& button : {facebookButton, rateUsButton}) {
        button->setActive(true);
        // It may have been hidden while it was still growing.
        engine::stopTweens(*button);
        // A tween stopped at a scale of 0.4 would leave the button there, and scaleFrom is given
        // only the starting size, so full size is put back first.
        button->localScale = engine::Vec3{1};
        engine::scaleFrom(*button, {0, 0, 0}, {.seconds = kButtonSeconds, .unscaled = true});
    }
}

void MoreGamesSlidingMenuManager::rateusButtonClicked() {
    links::openOtherGamePage();
}
