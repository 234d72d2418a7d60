#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// The HUD's injury panel: while an injury is fresh it slides in with the side and the players that it has left.
class DeathPlayerRecordScript : public engine::Behaviour {
public:
    /// The panel's local x when it shows; at 0 it is hidden.
    static constexpr float kShownX = 162;

    /// The team of the last victim, and how many of it are injured.
    static inline std::string deathPlayerName;
    static inline int deathCount = 0;

    engine::Handle<engine::Object> deathHud;
    engine::Handle<engine::Label> victimName, remainingPlayers;
    engine::Handle<engine::Image> victimFlag;

private:
    void onFrame() override;

    bool isShown_ = false;
};
