/*
 * Puts a random number on the badge at the start, then requests the more-games advert on a tap and
 * destroys the badge; both steps allow for a missing label.
 */
#include "services/promotion/more_games_button_manager.h"

#include "engine/random.h"
#include "services/adverts.h"

namespace {

constexpr int kHighestBadge = 4;

}  // namespace

void MoreGamesButtonManager::onStart() {
    if (notificationsCountLabel) notificationsCountLabel->setNumber(engine::randomInt(1, kHighestBadge));
}

void MoreGamesButtonManager::MoreGamesButtonClicked() {
    adverts::request(AdConstants::States::OnMoreGames);
    if (notificationsCountLabel) notificationsCountLabel->object().parent()->destroy();
}
