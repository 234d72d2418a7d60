#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// One editable label, stored as the player's own name.
class TeamPlayerNameList : public engine::Behaviour {
public:
    engine::Handle<engine::Label> playerName;
    engine::Handle<engine::Image> saveName;

    void edittingMyName();
    void UpdateMyName();

private:
    void onCreate() override;
};
