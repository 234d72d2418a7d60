/*
 * Moves the injury panel in and out as CoreGame's playerDead flag changes, and refills it in each
 * frame while the flag is up.
 */
#include "match/hazards/death_player_record_script.h"

#include <cctype>

#include "engine/scene/tween.h"
#include "match/core_game.h"
#include "state/game_constants.h"
#include "state/sprite_paths.h"

void DeathPlayerRecordScript::onFrame() {
    if (!CoreGame::inGame) return;
    const bool isFresh = CoreGame::inGame->playerDead;
    // The exchange notices only a change of the flag, so the slide starts once and not anew in
    // every frame.
    if (std::exchange(isShown_, isFresh) != isFresh) {
        const engine::Vec3 place{isFresh ? kShownX : 0, deathHud->localPosition.y, 0};
        engine::moveTo(*deathHud, place, {.delay = 0.01f, .ease = engine::Ease::OutBounce, .local = true});
    }
    if (!isFresh) return;

    std::string name = deathPlayerName;
    // The letter is taken as unsigned because std::toupper is undefined for negative values. The
    // flag below still uses the name as it was stored.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::toupper(letter); });
    victimName->setLiteral(name);
    victimFlag->setSprite(sprites::flag(deathPlayerName));
    remainingPlayers->setText("remaining players: {}", GameConstants::availablePlayersInLineUp - deathCount);
}
