/*
 * Takes a friendly from the menu to the pitch. One button stores the kind of match and opens the
 * choice of sides; the other copies the stored sides into `ControllerScript` and loads the match.
 * A filled `guestTeamName` marks the friendly as under way.
 */
#include "career/friendly/friendly_match.h"

#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/scene_names.h"
#include "state/sprite_paths.h"

namespace {

constexpr float kPressSeconds = 0.1f;
/// Orange, which none of the eight sides wears.
constexpr int kChangeKit = 5;

// Spain and Brazil stand for their own colours, so the view returned for them is valid only as
// long as the argument's text.
std::string_view shirtColourOf(std::string_view side) {
    if (side == "France" || side == "Italy") return "blue";
    return side == "Spain" || side == "Brazil" ? side : "white";
}

}  // namespace

bool FriendlyMatch::isUnderWay() {
    return !ControllerScript::guestTeamName.empty();
}

// Only the visitors ever change. France against Italy gives blue twice, so Italy wears the change
// kit; Spain against Brazil keeps both national kits.
std::pair<std::string, std::string> FriendlyMatch::kits() {
    const bool clash = shirtColourOf(kLocal.get()) == shirtColourOf(kVisit.get());
    return {sprites::nationalKit(kLocal.get()), clash ? sprites::kit(kChangeKit) : sprites::nationalKit(kVisit.get())};
}

void FriendlyMatch::OnClick() {
    kKindOfCompetition.set(kFriendly);
    run(LoadScene(scenes::kSelectTeams, kPressSeconds));
}

void PlayMatchHUD::OnClick() {
    FriendlyMatch::kKindOfCompetition.set(FriendlyMatch::kFriendly);
    // Despite its name this field receives the home side.
    ControllerScript::guestTeamName = FriendlyMatch::kLocal.get();
    ControllerScript::team2Name = FriendlyMatch::kVisit.get();
    GameConstants::loadMySelectedTeam();
    run(LoadScene(scenes::kMatch, kPressSeconds));
}
