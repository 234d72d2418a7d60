#pragma once

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "state/team_management.h"

/// A member's four skills, each from 0 to 100.
inline constexpr std::array kMemberSkills{&TeamManagement::Aggression, &TeamManagement::Dribling,
                                          &TeamManagement::Physical, &TeamManagement::BallControl};

/// The mean of the four skills, from 0 to 1.
float skillShare(const TeamManagement& member);
/// Shows a share from 0 to 1 as a whole percentage.
void showPercentage(engine::Label& label, float share);

/// The widgets that every card of a squad member has.
struct PlayerCard {
    engine::Handle<engine::Label> shirtNumber, playerName;
    engine::Handle<engine::Image> skillBar;

    void show(const TeamManagement& member) const;
};

struct LineUpCard : PlayerCard {
    engine::Handle<engine::Image> conditionIcon;
    engine::Handle<engine::Object> tiredMarker;

    void show(const TeamManagement& member) const;
};

struct SubstituteCard : PlayerCard {
    engine::Handle<engine::Label> meanSkill, teamLabel;

    void show(const TeamManagement& member) const;
};
