/*
 * Runs the names sheet before a match. Names go from the file through `LoadFromXml` to the edit
 * labels, to `GameConstants::playerNames` and to the labels on the pitch. An edit takes the same
 * way: it is stored first and then everything is read back, so the sheet shows what the file
 * really holds. The approach comes from the slider and is not written to the file.
 */
#include "squad/pre_match/player_name_list_menu.h"

#include "career/game_mode_manager.h"
#include "engine/scene/scene.h"
#include "engine/ui/typewriter.h"
#include "services/adverts.h"
#include "shell/instantiate_menu_manager.h"
#include "shell/sound_effect_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/template_paths.h"

namespace {

using LineUp = PlayerNameListMenu::LineUp;

struct Approach {
    LineUp state;
    std::string_view name;
    float slider;
    /// How far each row stands up the pitch, in canvas units.
    float attackers, middlers, defenders;
};
/// In the order of `LineUp`.
constexpr Approach kApproaches[] = {
    {LineUp::ATTACKING, "ATTACKING", 1, 6.7f, -12, -6.8f},
    {LineUp::NORMAL, "NORMAL", 0.5f, 0.83f, -20.6f, -20},
    {LineUp::DEFENSIVE, "DEFENSIVE", 0, -28, -66, -76},
};

constexpr float kHintSeconds = 4;

}  // namespace

void PlayerNameListMenu::onCreate() {
    // The file has to exist before the first edit, because `store` does nothing without one.
    player_names_file::createIfMissing(playerListXML);
    LoadFromXml();
    setApproach();
    run(setMessages());
}

void PlayerNameListMenu::LoadFromXml() {
    const auto names = player_names_file::read();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A name that the file lacks leaves its edit label alone, and the pitch shows the one
        // already in `GameConstants::playerNames`.
        if (names[i]) {
            playerNameLabels[i]->setLiteral(*names[i]);
            GameConstants::playerNames[i] = *names[i];
        }
        playerNamesOnField[i]->setLiteral(GameConstants::playerNames[i]);
    }
}

void PlayerNameListMenu::setApproach() {
    for (const Approach& approach : kApproaches) {
        // The exact comparison works because 0, 0.5 and 1 have exact floating-point values. At any
        // other slider value no row matches, so `state` and the rows of players stay as they were.
        if (approach.slider != approachValue->value()) continue;
        state = approach.state;
        attackers->localPosition = {0, approach.attackers, 0};
        middlers->localPosition = {0, approach.middlers, 0};
        defenders->localPosition = {0, approach.defenders, 0};
    }
    // `state` is used as an index here, so the table must keep the order of the enum.
    approachType->setText(kApproaches[static_cast<int>(state)].name);
    SoundEffectManager::playMetalSound();
}

engine::Routine PlayerNameListMenu::setMessages() {
    co_await engine::seconds(kHintSeconds);
    messages->object().add<engine::Typewriter>();
    messages->setText("you can also change your player names");
    pointer->setActive(false);
    co_await engine::seconds(kHintSeconds);
    messageBox->setActive(false);
}

void PlayerNameListMenu::UpdateMyName(engine::Object& buttonNo, engine::Object& Label) {
    const std::string& playerName = Label.get<engine::Label>()->text();
    // Only an empty text becomes "Name"; one made of spaces is stored as typed.
    player_names_file::store(buttonNo.name, playerName.empty() ? "Name" : playerName);
    LoadFromXml();
}

void PlayerNameListMenu::backButtonClicked() {
    // The way back depends on the mode that led here. A mode without a case opens nothing and just
    // closes the sheet.
    switch (GameModeManager::mode) {
        using enum GameModeManager::GameMode;
        case QUICK_MATCH:
        case DAILY_CHALLENGE: engine::open(templates::kVersus3d); break;
        case WORLDMAP: InstantiateMenuManager::open(&InstantiateMenuManager::worldMap); break;
        case LEAGUE: engine::open(templates::kLeagueTable); break;
        case SUDDEN_DEATH: InstantiateMenuManager::open(&InstantiateMenuManager::suddenDeath); break;
        default: break;
    }
    object().root().destroy();
}

void PlayerNameListMenu::startMatchButton() {
    adverts::request(AdConstants::States::OnPlaying);
    ControllerScript::LoadGamePlayScene();
}
