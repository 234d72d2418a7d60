/*
 * Holds the parts of the standings rules that do not depend on the team record: opponent, points
 * and repeatable chance.
 */
#include "career/competitions/standings.h"

namespace standings {

void chooseOpponent(const std::string& club) {
    const auto code = std::ranges::find(kClubCodes, club);
    if (code != kClubCodes.end()) ControllerScript::team2 = static_cast<int>(code - kClubCodes.begin());
    ControllerScript::team2Name = club;
}

int ownPoints() {
    using enum GameConstants::Winner;
    return GameConstants::winner == PLAYER ? kWinPoints : GameConstants::winner == DRAW ? kDrawPoints : kLossPoints;
}

engine::Random matchdayChance(const StoredInt& seed, int matchday) {
    // The matchday fills the low eight bits, so seed 3 on matchday 2 gives 3 * 256 + 2 = 770.
    return engine::Random(static_cast<std::uint64_t>(seed.get()) << 8 | matchday);
}

void drawSeed(const StoredInt& seed) {
    seed.set(engine::randomInt(seed.lowest, seed.highest));
}

}  // namespace standings
