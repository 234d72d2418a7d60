/*
 * Drives the video service, which is a single shared object addressed by placement name. This code
 * never loads a video itself: it asks whether a placement is ready and shows it. If it is not, the
 * call ends before `noteAdvertShown()`, so `AdConstants::showAd` is left as it was.
 */
#include "services/adverts/tamsel_ad_listener.h"

#include "engine/log.h"
#include "services/ad_constants.h"
#include "services/adverts/network_outcomes.h"

using engine::VideoService;

void TamselAdListener::onStart() {
    VideoService& service = VideoService::get();
    // A service that already runs is not initialised again, so `testMode` and the app's ID count
    // only at the first start.
    if (service.isSupported() && !service.isInitialised()) service.initialise(AdConstants::tamselAppID, testMode);
}

void TamselAdListener::ShowVideoAd() {
    if (!VideoService::get().isReady(AdConstants::tamselVideoID)) {
        return engine::writeLogLine("Unable to show ad. The ad placement zone {0} is not ready.");
    }
    VideoService::get().show(AdConstants::tamselVideoID, {});
    noteAdvertShown("TAMSEL-VIDEO");
}

void TamselAdListener::ShowRewardedVideoAd() {
    if (!VideoService::get().isReady(AdConstants::tamselRewardedVideoID)) {
        return engine::writeLogLine("tamsel Unable to show ad. The ad placement zone {0} is not ready.");
    }
    VideoService::get().show(AdConstants::tamselRewardedVideoID, HandleShowResult);
    noteAdvertShown("TAMSEL-REWARDED");
}

// Static, so the callback given to the service holds no pointer to a listener that might be gone
// by the time the video ends.
void TamselAdListener::HandleShowResult(VideoService::ShowResult result) {
    switch (result) {
        case VideoService::ShowResult::Failed:
            engine::log("tamsel failed");
            engine::log("The ad was failed to load.");
            break;
        case VideoService::ShowResult::Skipped: engine::log("The ad was skipped before reaching the end."); break;
        case VideoService::ShowResult::Finished: settleOwedReward(); break;
    }
}
