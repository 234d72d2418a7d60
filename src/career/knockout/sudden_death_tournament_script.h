#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// The eight rounds of the knockout tournament, and the way into the next.
class KnockoutBracket : public engine::Behaviour {
public:
    /// One for each round. The first child of a flag is the picture that marks the current round.
    std::vector<engine::Handle<engine::Image>> flags;
    std::vector<engine::Handle<engine::Object>> locked, beaten;
    std::vector<engine::Handle<engine::Label>> playerNames;
    engine::Handle<engine::Label> message, totalKOTeamsLabel;
    /// Shown once all rounds are won; may be left empty.
    engine::Handle<engine::Object> cup;

    void nextButtonClicked();
    void backButtonClicked();

protected:
    struct Style {
        float pulseScale;
        std::string_view resetAfterWinning, resetAfterLosing;
    };
    explicit KnockoutBracket(Style style) : style_(style) {}

private:
    void onStart() override;
    void showSlots(int round);
    void markCurrent(engine::Object& flag) const;
    void AlertDialogConfirmButtonClicked();

    Style style_;
};

class SuddenDeathTournamentScript : public KnockoutBracket {
public:
    SuddenDeathTournamentScript()
        : KnockoutBracket({1.05f, "Reset the tournament? all changes will be lost.",
                           "You lost the tournament. Do you want to reset current tournament?"}) {}
};
