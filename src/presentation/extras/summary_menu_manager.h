#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// The older, smaller round-up: names, flags and goals.
class SummaryMenuManager : public engine::Behaviour {
public:
    engine::Handle<engine::Label> title, name_team1, name_team2, goals_team1, goals_team2;
    engine::Handle<engine::Image> flag_team1, flag_team2;
    engine::Handle<engine::Object> content, background;
    bool isHalfTime = false;

    void continueButtonClicked();
    /// Asks for a rating after every second match.
    void displayRateUsDialog();

private:
    void onStart() override;
    void Awakes();
    void showContent() { content->setActive(true); }
};
