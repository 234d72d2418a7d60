#pragma once

#include "engine/scene/behaviour.h"

class Player;

/// A bomb: armed for its first moments, it injures the outfield player who runs into it.
class BombEffects : public engine::Behaviour {
public:
    /// In open play and during goal kicks.
    static bool areBombsLive();

private:
    void onCreate() override;
    void onContactEnter(const engine::Contact& contact) override;

    engine::Routine burnDown();
    void injure(Player& victim);
    void setEffectedArea();
};
