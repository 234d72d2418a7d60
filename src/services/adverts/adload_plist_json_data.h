#pragma once

#include <memory>
#include <string>

#include "engine/device/web.h"
#include "engine/scene/behaviour.h"
#include "services/adverts/ads.h"

/// Runs the start-up scene: obtains the advert policy, copies it into `AdConstants`, makes the advert object and moves
/// on to the next scene. Whatever goes wrong with a download, the local copy is used.
class AdloadPlistJsonData : public engine::Behaviour {
public:
    /// The download came through without an error.
    static inline bool isInternetConnected = false;

    engine::Handle<engine::Object> loadingCanvas;
    /// The text of the local copy.
    std::string jsonfile;
    std::string androidLinkJson;
    bool isLocalJson = true;
    /// A download is given up once more whole seconds than this have passed.
    int timeToWieghtForLoading = 10;

private:
    void onCreate() override { loadingCanvas->setActive(true); }
    void onStart() override;

    engine::Routine GetServerJson();
    void timer() { ++loadTimer; }
    void useLocalCopy();
    /// False if the text is no policy.
    bool loadfromJson(std::string_view json);

    void KeysAssignment();
    void AssignAdsKeys() const;
    void AssignAdsPriority() const;
    void AssignGameSpecs() const;
    void AssignAdsSpecs() const;
    void PreGameDialogs();

    std::unique_ptr<engine::Download> www;
    Ads adsObject;
    std::string adstate;
    int loadTimer = 0;
};
