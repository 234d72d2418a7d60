#pragma once

#include "services/ad_constants.h"
#include "state/game_constants.h"

/// What screens ask of the advert object. Each does nothing while there is none.
namespace adverts {

/// The policy decides whether one is shown.
void request(AdConstants::States state);
/// `from` decides the reward, which comes later; without a video the player is told so.
void requestRewardedVideo(GameConstants::AdRewardStates from);

void showBanner();
void hideBanner();

/// Opens or closes the exit panel.
void backButtonClicked();

/// Opens the system's rate pop-up and records the game as rated, so that it is offered once whatever the answer.
void offerRating();

}  // namespace adverts
