#include "career/friendly/friendly_match.h"

#include "engine/scene/scene.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/scene_names.h"

void FriendlyMatch::OnClick() {
    kKindOfCompetition.set(kFriendly);
    run(openTeamPicker());
}

engine::Routine FriendlyMatch::openTeamPicker() {
    co_await engine::seconds(0.1f);
    engine::loadScene(scenes::kSelectTeams);
}

void FriendlyMatch::fieldChosenSides() {
    ControllerScript::guestTeamName = kLocal.get();
    ControllerScript::team2Name = kVisit.get();
    GameConstants::loadMySelectedTeam();
}
