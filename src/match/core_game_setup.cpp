// Fielding, dressing and placing the teams.

#include "career/challenges/core_levels.h"
#include "career/friendly/friendly_match.h"
#include "career/game_mode_manager.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "match/ball.h"
#include "match/core_game.h"
#include "match/position_sets.h"
#include "presentation/entrance/entrance_scene_manager.h"
#include "presentation/scenery/scene_dressing.h"
#include "shell/sound_effect_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/game_stats_script.h"
#include "state/sprite_paths.h"
#include "state/tags.h"

namespace {

// By `Player::TypePlayer`.
constexpr std::array kOwnAcceleration{2.0f, 2.5f, 3.0f};
// Opponents are quicker in the first two types, 2.6 against 2.0 and 2.8 against 2.5, and equal in
// the third.
constexpr std::array kOpponentAcceleration{2.6f, 2.8f, 3.0f};

// Challenges count only on the world map; in other modes the answer is false whatever the current
// level holds.
bool isChallenge(std::string_view type) {
    return GameModeManager::mode == GameMode::WORLDMAP && CoreLevels::currentLevel().challengeType == type;
}

/// Hands each of the first `count` players the marker with his index. A set that the scene holds under `tag` serves
/// once; after that the template does.
void forEachMarker(std::string_view tag, const std::string& path, const CoreGame::Team& team, std::size_t count,
                   const std::function<void(Player&, const engine::Object& marker)>& use) {
    // A set found in the scene is used whatever the path says, so the formation and half that the
    // path names take effect only when the template is opened.
    const auto inScene = engine::findByTag(tag);
    engine::Object& set = *(inScene ? inScene : engine::open(path));
    // The smallest of the three counts wins: with a limit of 7, ten players and ten markers, the
    // first seven are placed and the rest are left as they are.
    for (std::size_t i = 0; i < std::min({count, team.size(), set.children().size()}); ++i) {
        use(*team[i]->get<Player>(), *set.children()[i]);
    }
    set.setActive(false);
    set.destroy();
}

/// The first two who can play.
std::array<engine::Handle<Player>, 2> firstPairOf(const CoreGame::Team& team) {
    std::array<engine::Handle<Player>, 2> pair;
    for (const auto& member : team) {
        const auto player = member->get<Player>();
        // Fills the first place, then the second, and ignores everyone after that. With fewer than
        // two fit players a handle stays empty, which prepareKickOff checks for.
        if (player->isRunning() && !pair[1]) pair[pair[0] ? 1 : 0] = player;
    }
    return pair;
}

}  // namespace

void CoreGame::onCreate() {
    inGame = this;
    // Static, so it would otherwise carry over the minutes of the match before.
    gameTime = 0;
    GameStatsScript::resetStatsData();
    // The level must exist before fieldTeams and the bomb check ask it for its challenge.
    CoreLevels::ensureInstance();
    CoreLevels::instance->resetValues();
    // Looking the name up also sets the opponents' strength, which the players and keepers are about to read.
    const std::string nameByIndex = ControllerScript::getTeamNameInt(ControllerScript::team2);
    if (ControllerScript::team2Name.empty()) ControllerScript::team2Name = nameByIndex;

    fieldTeams();
    dressTeams();
    readDifficulty();
    bombInitializer->setActive(isChallenge(challenges::kBomb));
}

void CoreGame::onEnable() {
    // May find nobody; displayMatchEndMenu allows for that.
    referee = engine::findByTag(tags::kReferee);
}

void CoreGame::onStart() {
    cameraScript = object().get<Camera_Script>();
    SoundEffectManager::stopMenuBackgroundSound();
    SoundEffectManager::playMatchBackgroundSound();
    SoundEffectManager::playWhislteSound();
    if (engine::prefs::getString("KindCompetition") == "Friendly") engine::prefs::setString("NeverPlayed", "Yes");

    state = InGameState::PREPARE_TO_KICK_OFF;
    // Must be set before the positions are loaded, because a value of 2 sends both sides to their
    // second-half ends.
    bFirstHalf = CoreLevels::currentLevel().isHalf;
    SetInitialPositions();
    SetKickOffPositions();
    // Comes after the first line-up, as it may change the ends and line everyone up again.
    setParametersForHalfTime();
    GameConstants::recordAMatchPlay();
    goalKeeper = goalKeeperOwn;
}

void CoreGame::fieldTeams() {
    const bool againstWomen = isChallenge(challenges::kWomen);
    maleOpponents->setActive(!againstWomen);
    femaleOpponents->setActive(againstWomen);
    players = engine::findAllByTag(tags::kOwnPlayer);
    opponents = engine::findAllByTag(tags::kOpponent);

    // In the players challenge the goal of the level is the number of players the user may field.
    teamPlayersLimit = isChallenge(challenges::kPlayers) ? CoreLevels::currentLevel().matchGoal
                                                         : GameConstants::availablePlayersInLineUp;
    // With a limit of 7 and ten players found, those at 7 to 9 are switched off but keep their
    // places in the list. A limit at or above the size leaves everyone on.
    for (std::size_t i = teamPlayersLimit; i < players.size(); ++i) players[i]->setActive(false);
}

void CoreGame::dressTeams() {
    const int own = GameConstants::getUniformNumber();
    const int theirs = EntranceSceneManager::opponentShirtAgainst(own);
    // A friendly brings its own pair of kits, and the two shirt numbers then go unused.
    const auto [ownKit, theirKit] =
        FriendlyMatch::isUnderWay() ? FriendlyMatch::kits() : std::pair(sprites::kit(own), sprites::kit(theirs));
    playerMat->texture = engine::Resources<engine::Texture>::load(ownKit);
    opponentMat->texture = engine::Resources<engine::Texture>::load(theirKit);
}

void CoreGame::readDifficulty() {
    constexpr std::string_view kKey = "LevelOfDifficulty";
    // Stores the default on the first run, so a player who has made no choice gets EASY rather
    // than the MEDIUM that the field starts with.
    if (!engine::prefs::find(kKey)) engine::prefs::setString(kKey, "Easy");
    const std::string stored = engine::prefs::getString(kKey);
    using enum LevelOfDifficulty;
    // Any other stored text counts as MEDIUM.
    difficulty = stored == "Easy" ? EASY : stored == "Hard" ? HARD : MEDIUM;
}

void CoreGame::SetInitialPositions() {
    const auto assign = [](Player& player, const engine::Object& marker) {
        player.initialPosition = marker.position();
        player.type = marker.get<PositionMarker>()->type;
        const auto& accelerations = player.isOpponent() ? kOpponentAcceleration : kOwnAcceleration;
        // The type read from the marker on the lines above is the index into the table, so it has
        // to be assigned first.
        player.accelerationValue = accelerations[static_cast<std::size_t>(player.type)];
    };
    // Anything but 2 counts as the first half. The opponents get the negated value, which keeps
    // the two sides at opposite ends.
    const bool isFirstHalf = bFirstHalf != 2;
    forEachMarker(tags::kInitialPositions, position_sets::homePath(configState, isFirstHalf), players, teamPlayersLimit,
                  assign);
    forEachMarker(tags::kInitialOpponentPositions, position_sets::homePath(configState, !isFirstHalf), opponents,
                  opponents.size(), assign);
}

void CoreGame::SetKickOffPositions() {
    const auto place = [&](Player& player, const engine::Object& marker) {
        player.object().setPosition(marker.position());
        player.face(sphere->position());
        // prepareKickOff knows the players who have been lined up by this state and leaves them in
        // it, while it sends the others to rest.
        player.SetState(Player::Player_State::PREPARE_TO_KICK_OFF);
    };
    const bool isFirstHalf = bFirstHalf != 2;
    forEachMarker(tags::kKickOffPositions, position_sets::kickOffPath(isFirstHalf), players, teamPlayersLimit, place);
    forEachMarker(tags::kKickOffOpponentPositions, position_sets::kickOffPath(!isFirstHalf), opponents,
                  opponents.size(), place);

    // The roles are mirrored: the first fit player of the own side receives and the second kicks,
    // while for the opponents the first kicks and the second receives.
    const auto own = firstPairOf(players);
    passed = own[0];
    passer = own[1];
    const auto theirs = firstPairOf(opponents);
    passer_opponent = theirs[0];
    passed_opponent = theirs[1];
}
