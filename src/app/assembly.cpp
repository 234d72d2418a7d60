/*
 * Brings the engine and the game's static state back to their start, then loads settings,
 * translations and saves, installs the services and asks for a scene. The order matters, since
 * later steps read what earlier ones have set up.
 */
#include "app/assembly.h"

#include <stdexcept>

#include "content/catalogue.h"
#include "engine/launch.h"
#include "engine/random.h"
#include "engine/scene/scene.h"
#include "engine/settings.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/localisation.h"
#include "platform/host.h"
#include "platform/services/install.h"
#include "shell/setting_changes.h"
#include "state/game_constants.h"
#include "state/game_statics.h"

namespace app {

void beginLaunch() {
    engine::beginLaunch();
    GameStatics::restore();
}

void assembleGame(const GameSetup& setup) {
    beginLaunch();
    engine::setAssetFolder(platform::assetFolder());
    engine::settings::load(engine::assetFile("data/settings.json"));
    // Loaded second, so that its values lie over the shipped ones.
    if (!setup.settingsFile.empty()) engine::settings::load(setup.settingsFile);
    engine::loadTranslations(engine::assetFile("data/translations"));

    // The preferences live in this folder, so it must be set before they are loaded, and the
    // language is read after both.
    engine::setDataFolder(setup.dataFolder);
    engine::prefs::load();
    selectLanguage(GameConstants::loadMyLanguage());
    engine::seedRandom(setup.seed);

    platform::installServices(setup.unattended);
    content::defineCatalogue();
    if (setup.firstScene.empty()) return engine::loadScene(0);
    if (!engine::sceneExists(setup.firstScene)) throw std::runtime_error("there is no scene " + setup.firstScene);
    engine::loadScene(setup.firstScene);
}

}  // namespace app
