/*
 * Lets the player step through eight teams for one side of a match. Every step goes through
 * `IndexChanged`, which wraps the index, refreshes the preview and stores the name; the stored
 * names are how two pickers notice that they clash.
 */
#include "career/friendly/select_team_manager.h"

#include "career/friendly/friendly_match.h"
#include "career/friendly/team_colours.h"
#include "state/sprite_paths.h"

namespace {

constexpr int kFirstLocal = 5;
constexpr int kFirstVisit = 6;

}  // namespace

// Each picker stores both defaults, so it does not matter which of the two starts first.
void SelectTeamManager::onStart() {
    FriendlyMatch::kLocal.set(shieldSprites[kFirstLocal]);
    FriendlyMatch::kVisit.set(shieldSprites[kFirstVisit]);
    StoredText{"CupTeam"}.set(shieldSprites[kFirstLocal]);
    index = localOrVisiting_PlayerSetting.key == FriendlyMatch::kLocal.key ? kFirstLocal : kFirstVisit;
    IndexChanged();
}

void SelectTeamManager::step(int direction) {
    index += direction;
    IndexChanged();
    const bool friendly = FriendlyMatch::kKindOfCompetition.get() == FriendlyMatch::kFriendly;
    // The comparison works because `IndexChanged` has just stored the new name. If the other side
    // holds EEUU at 6, stepping up from Italy at 5 lands on 6 and moves on to Germany at 7. One
    // extra step is enough, as there is only one other picker.
    if (!friendly || localOrVisiting_PlayerSetting.get() != otherManager->localOrVisiting_PlayerSetting.get()) return;
    index += direction;
    IndexChanged();
}

void SelectTeamManager::IndexChanged() {
    // Adding the size first keeps a step below zero valid, since `%` keeps the sign: -1 becomes 7,
    // and 8 becomes 0.
    index = (index + std::ssize(shieldSprites)) % std::ssize(shieldSprites);
    const std::string_view team = shieldSprites[index];
    escudo->setSprite(sprites::flag(team));
    teamName->setLiteral(team);
    ps->setEnabled(false);
    ps->setEnabled(true);
    localOrVisiting_PlayerSetting.set(team);
    SetTeamColors(team);
}

void SelectTeamManager::SetTeamColors(std::string_view team) {
    const std::vector<engine::Colour> colorsTeam = loadTeamColours(team);
    for (std::size_t part = 0; part < std::min(colorsTeam.size(), meshPlayer->materials.size()); ++part) {
        meshPlayer->materials[part]->colour = colorsTeam[part];
    }
}
