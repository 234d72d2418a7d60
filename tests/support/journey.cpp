/*
 * Runs each launch of the game in a forked child and gives tests the waits they need to drive it.
 * A wait that runs out throws, which ends the play at once; launch catches the exception in the
 * child and reports it as a failure. The parent learns of the outcome only through the exit
 * status, and variables changed in the child are lost to it.
 */
#include "support/journey.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/localisation.h"

namespace {

constexpr double kPatienceSeconds = 45;
constexpr double kSecondsBetweenLooks = 0.1;

}  // namespace

void Game::waitForButton(std::string_view handler, std::string_view name) {
    for (double waited = 0; waited < kPatienceSeconds; waited += kSecondsBetweenLooks) {
        if (playtest::findButton(handler, name)) return;
        wait(kSecondsBetweenLooks);
    }
    std::string others;
    for (const auto& button : playtest::pressableButtons())
        others += "\n  " + button.handlers.front() + " " + button.name;
    throw std::runtime_error(
        fmt::format("no button {} {} in {}; there are:{}", handler, name, engine::currentScene(), others));
}

void Game::press(std::string_view handler, std::string_view name) {
    waitForButton(handler, name);
    tap(handler, name);
}

void Game::waitForScene(std::string_view scene) {
    // The name alone is not enough, since the scene may still be loading.
    if (waitUntil([&] { return engine::currentScene() == scene && !engine::isLoadingScene(); }, kPatienceSeconds))
        return;
    throw std::runtime_error(fmt::format("still in {} instead of {}", engine::currentScene(), scene));
}

void Game::expectTextsFit() {
    for (const auto& seen : playtest::visibleTexts())
        EXPECT_TRUE(seen.fits) << seen.text << " in " << engine::language();
}

void Journey::launch(const std::function<void(Game&)>& play) {
    if (HasFailure()) return;
    // Output still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            Game game(setup, screenSize);
            play(game);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // The game is already destroyed here, so faults during its shutdown count too.
        EXPECT_EQ(engine::faultCount(), 0) << "see the lines of the log that begin with \"fault:\"";
        EXPECT_THAT(engine::untranslatedTexts(), testing::IsEmpty());
        // Returning would run the remaining tests in the child as well. exit also leaves the
        // fixture undestroyed, so the child does not delete the data folder that the parent still
        // needs.
        std::exit(HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_EQ(status, 0) << "the game's process " << (WIFSIGNALED(status) ? "crashed" : "failed");
}
