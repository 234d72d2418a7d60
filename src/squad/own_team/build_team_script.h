#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// The first run: the manager says hello, a bar fills while the team is "built", and the own-team choice follows.
class BuildTeamScript : public engine::Behaviour {
public:
    /// Shown only while building.
    engine::Handle<engine::Object> buildProgressBar;
    engine::Handle<engine::Image> filling;
    engine::Handle<engine::Object> TeamManager, buildButton, bg, dialogBox;
    engine::Handle<engine::Label> status, advice;

    /// From 0 to 1.
    float progress() const { return filling->fillAmount; }

    /// A tap on the manager.
    void hidemanager();
    void buildTeamButtonCLicked();

private:
    void onCreate() override;
    void managerAdvices();
    engine::Routine loadingProgress();
    void onSuccessfulTeamBuild();
    void say(std::string_view words);

    /// How many of his opening lines the manager has said.
    int check = 0;
    engine::Handle<engine::Object> header;
};
