#pragma once

#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// A team's flag with its name.
struct TeamSlot {
    engine::Handle<engine::Image> flag;
    engine::Handle<engine::Label> name;
    /// Lit for the own team; a slot need not have one.
    engine::Handle<engine::Object> ownMark;

    void show(std::string_view team) const;
};

/// One line of a table.
struct StandingsRow : TeamSlot {
    engine::Handle<engine::Label> wins, losses, draws, points;

    void show(const auto& team) const {
        TeamSlot::show(team.name);
        wins->setNumber(team.win);
        losses->setNumber(team.lose);
        draws->setNumber(team.draw);
        points->setNumber(team.pointss);
    }
};

/// The two sides of the coming match.
struct Fixture {
    engine::Handle<engine::Object> card;
    TeamSlot own, opponent;

    /// Without an opponent the card is hidden.
    void show(std::string_view opponentName) const;
};
