#pragma once

#include "engine/device/pop_ups.h"

namespace platform {

/// Draws the pop-ups with the game's own widgets. One that is still unanswered goes with the scene.
class DrawnPopUps : public engine::PopUps {
public:
    void askForRating(Request request) override;
    void askYesOrNo(Request request) override;
    void showMessage(Request request) override;
};

}  // namespace platform
