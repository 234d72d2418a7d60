#pragma once

#include "engine/scene/behaviour.h"

/// A panel that slides in from the edge of the screen, and pauses the game while it is out.
class MoreGamesSlidingMenuManager : public engine::Behaviour {
public:
    engine::Handle<engine::Object> knobArrowSprite, slidingBackground, transparentBackgroudImage;
    engine::Handle<engine::Object> facebookButton, rateUsButton;

    void knobArrowButtonClicked();
    void openSlidingMenu(bool animated);
    void closeSlidingMenu(bool animated);
    void rateusButtonClicked();
    /// No page is tied to this button.
    void facebookButtonClicked() {}

private:
    void onCreate() override;

    void slide(bool open, bool animated);
    void displayOtherButtons();

    bool isMenuOpen = false;
    /// Only in a match.
    engine::Handle<engine::Object> joystick;
};
