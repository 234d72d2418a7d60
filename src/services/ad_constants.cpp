/*
 * Passes the advert switch on to GameConstants; turning adverts off also takes down a banner that
 * is already up.
 */
#include "services/ad_constants.h"

#include "services/adverts.h"
#include "state/game_constants.h"
#include "state/stored_values.h"

bool AdConstants::shouldDisplayAds() {
    return GameConstants::shouldDisplayAds();
}

bool AdConstants::userConsentFunc() {
    return StoredInt{"userConsent", 1}.isSet();
}

void AdConstants::disableAds() {
    GameConstants::turnOffAds();
    adverts::hideBanner();
}
