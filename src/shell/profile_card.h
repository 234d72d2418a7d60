#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// Shows who the player is: name, team, kit and record. It changes nothing.
class ProfileCard : public engine::Behaviour {
public:
    engine::Handle<engine::Label> playerName, teamName, matches, wins, goals;
    engine::Handle<engine::Image> flag, shirt;

    void closeButtonClicked();

private:
    void onCreate() override;
};
