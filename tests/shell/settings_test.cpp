/*
 * Changes settings through their buttons and checks what is kept, what a reset clears and whether
 * the texts still fit. Choices are verified in a later launch, which must find them in storage.
 * The reset test also looks at static competition data, which clearing the storage alone would
 * leave behind.
 */
#include "career/game_mode_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/localisation.h"
#include "shell/insufficient_amount_dialog_listener.h"
#include "shell/setting_changes.h"
#include "state/controller_script.h"
#include "state/game_constants.h"
#include "state/scene_names.h"
#include "state/template_paths.h"
#include "support/menus.h"

namespace {

using Settings = Journey;

TEST_F(Settings, TheSteppersWrapAndTheChoicesOutliveTheRun) {
    launch([](Game& game) {
        reachMainMenu(game);
        game.press("settingsButtonClicked");
        game.wait(1);
        // One step down in language and two in match time are enough to pass the end of each list
        // and come out at ITALIAN and 6.
        for (const char* button : {"langDown", "decreaseTime", "decreaseTime", "gameSoundOnOff", "closeButtonClicked"})
            game.press(button);
    });
    launch([](Game& game) {
        // Checked before any menu opens, so the choices must already be applied at the start.
        EXPECT_EQ(engine::language(), "ITALIAN");
        EXPECT_EQ(ControllerScript::getGamePlayTimeFactor(), 6);
        EXPECT_FALSE(ControllerScript::isSoundOn());
        reachMainMenu(game);
        game.press("languageButtonClicked");
        game.press("russianBtn");
    });
    launch([](Game&) { EXPECT_EQ(engine::language(), "RUSSIAN"); });
}

TEST_F(Settings, ResetAsksFirstAndThenAlsoForgetsTheCompetitionsInMemory) {
    launch([](Game& game) {
        GameConstants::updateCoins(900);
        reachMainMenu(game);
        game.press("LeagueButtonClicked");
        game.press("settingsButtonClicked");
        // Without teams here, the check for an empty list after the reset would prove nothing.
        ASSERT_FALSE(GameConstants::leaguaePlayingTeams.empty());
        GameConstants::suddenDeathMatchNumber = 5;
        game.wait(1);
        // Asks, cancels and asks again; the coins must survive all of it, as nothing has been
        // confirmed.
        for (const char* button : {"clearAllProgress", "cancelReset", "clearAllProgress"}) game.press(button);
        EXPECT_EQ(GameConstants::getCoins(), 900);

        // The confirming button has the same handler as the one that asks, so it is picked by its
        // label.
        game.press("clearAllProgress", "Reset Now");
        game.waitForButton("hidemanager");
        // A reset leads to the starting balance of 20, not to zero.
        EXPECT_EQ(GameConstants::getCoins(), 20);
        EXPECT_TRUE(GameConstants::leaguaePlayingTeams.empty());
        EXPECT_EQ(GameConstants::suddenDeathMatchNumber, 1);
    });
}

TEST_F(Settings, OfferToRemoveAdvertsOnlyWhileTheyAreOn) {
    launch([](Game& game) {
        reachMainMenu(game);
        // Adverts are turned off at the end of the first pass, so the reopened settings must drop
        // the offer in the second.
        for (const bool advertsOn : {true, false}) {
            game.press("settingsButtonClicked");
            game.wait(1);
            EXPECT_EQ(bool(playtest::findButton("OnClick", "RemoveAds")), advertsOn);
            game.press("closeButtonClicked");
            GameConstants::turnOffAds();
        }
    });
}

using Languages = Journey;

TEST_F(Languages, EveryShellScreenFitsInEveryLanguageAndScreenShape) {
    launch([](Game& game) {
        reachMainMenu(game);
        game.press("toggleDrawer");
        // The screens are opened directly, so the mode and the message that play would have set
        // are supplied here.
        GameModeManager::mode = GameMode::QUICK_MATCH;
        InsufficientAmountDialogListener::descriptionText = "Insufficient Coins";
        for (std::string_view path :
             {templates::kVersus, templates::kQuickMatchEnd, templates::kSettings, templates::kLanguage,
              templates::kStore, templates::kProfile, templates::kEntryFee, templates::kInsufficientCoins}) {
            const auto screen = engine::open(path);
            game.wait(1);
            // Widths for 4:3, a very wide screen and 16:9. The last is also the size at which the
            // next screen opens.
            for (engine::Vec2 size : {engine::Vec2{960, 720}, {1680, 720}, {1280, 720}}) {
                engine::setScreenSize(size);
                for (int language = 0; language < std::ssize(GameConstants::lang); ++language) {
                    SCOPED_TRACE(fmt::format("{} at width {}", path, size.x));
                    // Switched while the screen is open, so its texts must be translated and
                    // fitted again in place.
                    selectLanguage(language);
                    game.expectTextsFit();
                }
            }
            // Removed before the next one opens, so that each is measured without the others.
            screen->destroy();
        }
    });
}

}  // namespace
