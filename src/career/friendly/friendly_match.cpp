#include "career/friendly/friendly_match.h"

#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/scene_names.h"

namespace {

constexpr float kPressSeconds = 0.1f;

}  // namespace

bool FriendlyMatch::isUnderWay() {
    return !ControllerScript::guestTeamName.empty();
}

void FriendlyMatch::OnClick() {
    kKindOfCompetition.set(kFriendly);
    run(LoadScene(scenes::kSelectTeams, kPressSeconds));
}

void PlayMatchHUD::OnClick() {
    FriendlyMatch::kKindOfCompetition.set(FriendlyMatch::kFriendly);
    ControllerScript::guestTeamName = FriendlyMatch::kLocal.get();
    ControllerScript::team2Name = FriendlyMatch::kVisit.get();
    GameConstants::loadMySelectedTeam();
    run(LoadScene(scenes::kMatch, kPressSeconds));
}
