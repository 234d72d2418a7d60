/*
 * Fills the cards of squad members from one figure, the mean of four skills. The `show` methods
 * are not virtual, so a call through a `PlayerCard` reference fills only the shared widgets.
 */
#include "squad/line_up/player_card.h"

#include <cmath>

#include "state/controller_script.h"
#include "state/sprite_paths.h"

namespace {

constexpr float kTiredBelowShare = 0.5f;

}  // namespace

// Skills of 30, 40, 40 and 50 add up to 160, which gives 40 and then 0.4.
float skillShare(const TeamManagement& member) {
    return (member.Aggression + member.Dribling + member.Physical + member.BallControl) / 4 / 100;
}

void showPercentage(engine::Label& label, float share) {
    label.setLiteral(fmt::format("{}%", std::lround(share * 100)));
}

void PlayerCard::show(const TeamManagement& member) const {
    shirtNumber->setLiteral(member.ShirtNumber);
    playerName->setLiteral(member.PlayerName);
    skillBar->fillAmount = skillShare(member);
}

void LineUpCard::show(const TeamManagement& member) const {
    PlayerCard::show(member);
    // A mean of exactly one half still counts as fit.
    const bool tired = skillShare(member) < kTiredBelowShare;
    conditionIcon->setSprite(tired ? sprites::kTired : sprites::kFit);
    tiredMarker->setActive(tired);
}

void SubstituteCard::show(const TeamManagement& member) const {
    PlayerCard::show(member);
    showPercentage(*meanSkill, skillShare(member));
    teamLabel->setLiteral(ControllerScript::shortLabelOf(ControllerScript::team1Name));
}
