/*
 * Gives access to the player's lasting values: coins, unlocked items, counts, the own team, the
 * language, the profile and the gym skills. The constants below pair each key with the value that
 * holds until something is stored. The skills work in two steps: `getSpeed` and its like return
 * nothing but copy the stored value into a static, and `setSpeed` and its like store that static.
 * So a static must be loaded before it is read or written back.
 */
#include "state/game_constants.h"

#include "engine/device/device.h"
#include "engine/log.h"
#include "engine/storage/files.h"
#include "engine/ui/localisation.h"
#include "state/controller_script.h"
#include "state/stored_values.h"

namespace {

constexpr StoredInt kCoins{"COINS_KEY", 20};
// Counts as set from the start, so adverts show until `turnOffAds` stores 0.
constexpr StoredInt kAdverts{"ADS_KEY", 1};

constexpr StoredInt kMatchesPlayed{"MatchesPlayed"};
constexpr StoredInt kMatchesWon{"MatchesWon"};
constexpr StoredInt kGoals{"Goals"};
constexpr StoredInt kPasses{"Passes"};
constexpr StoredInt kChallengesWon{"WinChallenges"};
constexpr StoredInt kChallengesPlayed{"PlayedChallenges"};

constexpr StoredFloat kSpeed{"Speed", 30};
constexpr StoredFloat kDefence{"Defence", 30};
constexpr StoredFloat kAttack{"Attack", 30};
constexpr StoredFloat kKick{"Kick", 30};
constexpr StoredFloat kPerformance{"Performance", 0.5f};

constexpr StoredText kRegion{"myRegion", "America"};
// Together with the region above, index 7 makes Brazil the team of a player who has not chosen
// yet.
constexpr StoredInt kTeam{"mySelectedTeam", 7};
constexpr StoredInt kKit{"Kit", 1, 1, GameConstants::kKitCount};
constexpr StoredInt kGround{"Ground", 1, 1, GameConstants::kGrassCount};
// The stored number is a position in `lang`, so reordering that table would change the meaning of
// values already stored.
constexpr StoredInt kLanguage{"MyLanguage", 0, 0, GameConstants::lang.size() - 1};
constexpr StoredText kPlayerName{"playerName", "Name"};
constexpr StoredText kPlayerAge{"playerAge"};
constexpr StoredText kPlayerCountry{"playerCountry"};
constexpr StoredText kClubName{"clubName", "RMD"};

}  // namespace

int GameConstants::getCoins() {
    return kCoins.get();
}

void GameConstants::updateCoins(int coins) {
    kCoins.setAndSave(coins);
}

bool GameConstants::shouldDisplayAds() {
    return kAdverts.isSet();
}

void GameConstants::turnOffAds() {
    kAdverts.setAndSave(0);
}

bool GameConstants::isItemUnlocked(std::string_view key) {
    return StoredInt{key}.isSet();
}

void GameConstants::unlockItem(std::string_view key) {
    StoredInt{key}.setAndSave(1);
}

void GameConstants::unlockPlayers() {
    // `unlockItem` saves on each call; the transaction spans all fifteen, from "Players0" to
    // "Players14".
    const engine::SaveTransaction together;
    for (std::size_t member = 0; member < ControllerScript::getArrayOfPlayers.size(); ++member) {
        unlockItem("Players" + std::to_string(member));
    }
}

int GameConstants::totalNumberOfMatchesPlayed() {
    return kMatchesPlayed.get();
}

void GameConstants::recordAMatchPlay() {
    kMatchesPlayed.addAndSave(1);
}

int GameConstants::totalNumberOfMatchesWon() {
    return kMatchesWon.get();
}

void GameConstants::recordAMatchWon() {
    kMatchesWon.addAndSave(1);
}

int GameConstants::totalNumberOfGoals() {
    return kGoals.get();
}

// Adds to the total: 3 recorded on top of 10 gives 13.
void GameConstants::recordTotalGoals(int count) {
    kGoals.addAndSave(count);
}

int GameConstants::totalNumberOfPasses() {
    return kPasses.get();
}

void GameConstants::recordTotalPasses(int count) {
    kPasses.addAndSave(count);
}

int GameConstants::getTotalWinsChallenges() {
    return kChallengesWon.get();
}

// Replaces the total instead of adding to it, so the caller passes the new sum.
void GameConstants::setTotalWinsChallenges(int wins) {
    kChallengesWon.set(wins);
}

int GameConstants::getTotalPlayedChallenges() {
    return kChallengesPlayed.get();
}

void GameConstants::setTotalPlayedChallenges(int played) {
    kChallengesPlayed.set(played);
}

int GameConstants::getUniformNumber() {
    return kKit.get();
}

void GameConstants::setUniformNumber(int kit) {
    kKit.set(kit);
}

int GameConstants::getGroundNumber() {
    return kGround.get();
}

void GameConstants::setGroundNumber(int ground) {
    kGround.set(ground);
}

int GameConstants::loadMyLanguage() {
    return kLanguage.get();
}

void GameConstants::saveMyLanguage(int myLanguage) {
    kLanguage.set(myLanguage);
}

// Returns nothing: it switches the game to the device's language and stores that choice, if `lang`
// has an entry for it.
void GameConstants::getSystemLanguage() {
    std::string name = engine::device().language();
    engine::writeLogLine(name);
    // The search below is exact, so it finds only entries written in capitals. The cast matters
    // because `toupper` is undefined for negative `char` values.
    for (char& letter : name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const auto match = std::ranges::find(lang, name);
    // An unknown language leaves both the current one and the stored index as they are.
    if (match == lang.end()) return;
    engine::setLanguage(name);
    saveMyLanguage(static_cast<int>(match - lang.begin()));
    engine::log("matched...: {}", name);
}

void GameConstants::loadMySelectedTeam() {
    ControllerScript::myRegion = kRegion.get();
    // A region that no table holds (a damaged or hand-edited file) counts as none stored, as an index out of range
    // counts as the nearest one.
    if (ControllerScript::teamsOfRegion(ControllerScript::myRegion).empty())
        ControllerScript::myRegion = kRegion.fallback;
    ControllerScript::team1 = kTeam.get();
    // Looked up again because the region may just have fallen back. It cannot be empty now, so the
    // index below has a team to point at.
    const auto teams = ControllerScript::teamsOfRegion(ControllerScript::myRegion);
    // Regions differ in size: a stored index of 11, valid for Europe, becomes 4 in Oceania with
    // its five teams.
    ControllerScript::team1 = std::min<int>(ControllerScript::team1, std::ssize(teams) - 1);
    ControllerScript::team1Name = teams[ControllerScript::team1];
    // Only the name is replaced for a friendly; `myRegion` and `team1` still describe the own
    // team.
    if (!ControllerScript::guestTeamName.empty()) ControllerScript::team1Name = ControllerScript::guestTeamName;
}

// Changes the stored choice alone. The statics in `ControllerScript` follow when
// `loadMySelectedTeam` runs next.
void GameConstants::saveMySelectedTeam(std::string_view region, int teamIndex) {
    kRegion.set(region);
    kTeam.set(teamIndex);
}

std::string GameConstants::getPlayerName() {
    return kPlayerName.get();
}

void GameConstants::setPlayerName(std::string_view name) {
    kPlayerName.set(name);
}

std::string GameConstants::getPlayerAge() {
    return kPlayerAge.get();
}

std::string GameConstants::getPlayerCountry() {
    return kPlayerCountry.get();
}

std::string GameConstants::getClubName() {
    return kClubName.get();
}

// Asks for the key itself, because `getClubName` answers "RMD" even when nothing has been stored.
bool GameConstants::hasClubName() {
    return engine::prefs::find(kClubName.key).has_value();
}

void GameConstants::getSpeed() {
    PLAYER_SPEED_VALUE = kSpeed.get();
}

void GameConstants::setSpeed() {
    kSpeed.set(PLAYER_SPEED_VALUE);
}

void GameConstants::getDefence() {
    PLAYER_DEFENCE_VALUE = kDefence.get();
}

void GameConstants::setDefence() {
    kDefence.set(PLAYER_DEFENCE_VALUE);
}

void GameConstants::getAttack() {
    PLAYER_ATTACK_VALUE = kAttack.get();
}

void GameConstants::setAttack() {
    kAttack.set(PLAYER_ATTACK_VALUE);
}

void GameConstants::getKick() {
    PLAYER_KICK_VALUE = kKick.get();
}

void GameConstants::setKick() {
    kKick.set(PLAYER_KICK_VALUE);
}

void GameConstants::getPerformance() {
    PLAYER_PERFORMANCE_VALUE = kPerformance.get();
}

void GameConstants::setPerformance() {
    kPerformance.set(PLAYER_PERFORMANCE_VALUE);
}

void GameConstants::loadAllPlayerGymValues() {
    getSpeed();
    getDefence();
    getAttack();
    getKick();
    // Performance is derived, not trained: it is the mean of speed, attack and kick as fractions
    // of 100. Defence is loaded but has no part in it. With all three at 30 it is (0.3 + 0.3 +
    // 0.3) / 3 = 0.3, which replaces whatever was stored before.
    PLAYER_PERFORMANCE_VALUE = (PLAYER_SPEED_VALUE / 100 + PLAYER_ATTACK_VALUE / 100 + PLAYER_KICK_VALUE / 100) / 3;
    setPerformance();
}

void GameConstants::resetEverything() {
    const engine::SaveTransaction together;
    resetTournaments();
    // Resets the stored skills only; the statics keep their old values until they are loaded
    // again.
    for (const StoredFloat& skill : {kSpeed, kAttack, kKick}) skill.set(skill.fallback);
    setPlayerName("");
    // A reset leaves 1000 coins, not the 20 of a fresh start. This call also saves, so it comes
    // after the plain `set` calls.
    updateCoins(1000);
}
