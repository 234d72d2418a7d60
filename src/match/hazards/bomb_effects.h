#pragma once

#include "match/hazards/bomb.h"

class Player;

/// A bomb: armed for its first moments, it injures the outfield player who runs into it.
class BombEffects : public Bomb {
public:
    /// In open play and during goal kicks.
    static bool areBombsLive();

private:
    void onCreate() override;
    void onContactEnter(const engine::Contact& contact) override;

    void injure(Player& victim);
};
