/*
 * Fills and runs the screen shown when a half or the match ends. On start it stops the match
 * sound, hides the referee and the HUD, works out which of three endings this is (half time, full
 * time or an early end) and asks for a matching advert. The isHalfTime flag set there later steers
 * the continue button, either into the second half, which brings back what was hidden, or to the
 * end screen of the mode.
 */
#include "presentation/menus/round_up_menu_listener.h"

#include "career/end_screens.h"
#include "engine/clock.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "match/core_game.h"
#include "services/adverts.h"
#include "shell/sound_effect_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_stats_script.h"
#include "state/sprite_paths.h"
#include "state/tags.h"

namespace {

// Compared with the game clock in onStart: at 45 a second half follows, at 70 or later the match
// counts as finished.
constexpr int kFirstFullTimeMinute = 70;
// The comparison is strict, so the rating can first be offered with the third win.
constexpr int kWinsBeforeRatePrompt = 2;

// These two are known to the translations with no-break spaces between their words.
constexpr std::string_view kLostByInjuries =
    "You\u00a0loosed.\u00a0All\u00a0of\u00a0your\u00a0players\u00a0got\u00a0injured,\u00a0"
    "you\u00a0are\u00a0unable\u00a0to\u00a0continue\u00a0match";
constexpr std::string_view kWonByInjuries =
    "You\u00a0Win.\u00a0Opposition\u00a0team\u00a0players\u00a0are\u00a0all\u00a0injured\u00a0"
    "and\u00a0unable\u00a0to\u00a0continue\u00a0match";

// False when there is no match object, so the clock alone then decides between half time and full
// time.
bool endedEarly() {
    return CoreGame::inGame && CoreGame::inGame->gameOver;
}

void showReferee(bool shown) {
    if (CoreGame::inGame && CoreGame::inGame->referee) CoreGame::inGame->referee->setActive(shown);
}

void pulse(engine::Label& own, engine::Label& other) {
    for (engine::Label* label : {&own, &other}) {
        engine::scaleFrom(
            label->object(), {0.8f, 0.8f, 1},
            {.seconds = 0.5f, .ease = engine::Ease::OutBounce, .loop = engine::Loop::PingPong, .unscaled = true});
    }
}

}  // namespace

void RoundUpMenuListener::onStart() {
    showReferee(false);
    showSides();
    SoundEffectManager::stopMatchBackgroundSound();
    SoundEffectManager::playWhislteSound();
    SoundEffectManager::playRoundUpSound();
    // The handle is kept so that startSecondHalf can bring back the very object hidden here.
    hud = engine::findByTag(tags::kHud);
    if (hud) hud->setActive(false);

    // An early end rules out half time however low the clock is: a match stopped at 30 goes to its
    // summary and not to a second half.
    isHalfTime = CoreGame::gameTime < kFirstFullTimeMinute && !endedEarly();
    lineUpButton->setActive(!isHalfTime);
    showOutcome();
    // An early end is neither half time nor full time. It shares the half-time path below: the
    // time scale goes back to 1 at once and the half-summary advert is asked for. At full time the
    // scale stays as it is until the continue button is clicked.
    const bool fullTime = !isHalfTime && !endedEarly();
    if (!fullTime) engine::setTimeScale(1);
    adverts::request(fullTime ? AdConstants::States::OnGameOver : AdConstants::States::OnHalfSummaryMenu);
}

void RoundUpMenuListener::showSides() {
    GameConstants::loadMySelectedTeam();
    team1Flag->setSprite(sprites::flag(ControllerScript::team1Name));
    team2Flag->setSprite(sprites::flag(ControllerScript::team2Name));
    ownTeamLabel->setLiteral(ControllerScript::shortLabelOf(ControllerScript::team1Name));
    otherTeamLabel->setLiteral(ControllerScript::shortLabelOf(ControllerScript::team2Name));
    totalPass->setNumber(GameStatsScript::ownTeamPasses);
    totalAttacks->setNumber(GameStatsScript::ownTeamAttacks);
    totalGoals->setNumber(GameStatsScript::ownTeamGoals);
    totalDeaths->setNumber(GameStatsScript::totalOwnPlayerDeaths);
    oTotalPass->setNumber(GameStatsScript::otherTeamPasses);
    oTotalAttacks->setNumber(GameStatsScript::otherTeamAttacks);
    oTotalGoals->setNumber(GameStatsScript::otherTeamGoals);
    oTotalDeaths->setNumber(GameStatsScript::totalOpponentDeaths);
}

// Reads isHalfTime, so onStart must set that first. An early end without injuries falls through to
// the plain summary.
void RoundUpMenuListener::showOutcome() {
    const int ownInjured = GameStatsScript::totalOwnPlayerDeaths;
    const int otherInjured = GameStatsScript::totalOpponentDeaths;
    if (isHalfTime) {
        currentRoundLabel->setText("half time");
    } else if (endedEarly() && ownInjured + otherInjured > 0) {
        currentRoundLabel->setText("Game Over");
        // With 3 own players injured against 1, the loss text is chosen.
        status->setText(ownInjured > otherInjured ? kLostByInjuries : kWonByInjuries);
        pulse(*totalDeaths, *oTotalDeaths);
    } else {
        currentRoundLabel->setText("summary");
        pulse(*totalGoals, *oTotalGoals);
    }
}

void RoundUpMenuListener::continueButtonClicked() {
    engine::setTimeScale(1);
    object().root().destroy();
    if (isHalfTime) return startSecondHalf();
    openEndScreenOfMode();
    // Reached only after the match, since half time has already returned.
    if (GameConstants::totalNumberOfMatchesWon() > kWinsBeforeRatePrompt && !ControllerScript::hasUserRatedApp()) {
        adverts::offerRating();
    }
}

void RoundUpMenuListener::lineUpButtonClicked() {
    object().root().destroy();
    ControllerScript::lineUpMenuCalled();
}

void RoundUpMenuListener::startSecondHalf() {
    if (CoreGame::inGame) CoreGame::inGame->SetupGameAfterHalf();
    showReferee(true);
    if (hud) hud->setActive(true);
    SoundEffectManager::stopMenuBackgroundSound();
    SoundEffectManager::playMatchBackgroundSound();
    SoundEffectManager::playWhislteSound();
}
