#pragma once

#include "match/hazards/bomb.h"

/// The title intro's bomb: it blows up the first figure that it touches, and then brings up the title.
class startUpBombEffects : public Bomb {
    void onContactEnter(const engine::Contact& contact) override;
    void setEffectedArea() override;
    void enableTitle();
};
