#pragma once

#include "engine/scene/behaviour.h"

/// A pre-match screen whose two buttons both lead to the gym.
class SetupMyPlayerValues : public engine::Behaviour {
public:
    void playerGymButton();
    void editPlayerButton() { playerGymButton(); }

private:
    void onCreate() override;
};
