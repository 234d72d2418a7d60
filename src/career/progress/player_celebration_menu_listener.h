#pragma once

#include "engine/scene/behaviour.h"

/// Opens the final dialog of the competition just won, in the victory scene.
class PlayerCelebrationMenuListener : public engine::Behaviour {
public:
    /// Hidden until the dialog has closed.
    engine::Handle<engine::Object> backButton;

    void backButtonClicked();

private:
    void onStart() override;
    void onFrame() override { backButton->setActive(!dialog_); }

    engine::Handle<engine::Object> dialog_;
};
