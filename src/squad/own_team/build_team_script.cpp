/*
 * Leads a new player through a short scripted scene in which taps on the manager move things
 * along. The first tap brings his second line, the next uncovers the build button, and that button
 * starts a routine that fills a bar in random steps. A full bar brings the manager back, and one
 * more tap opens the team selection and destroys this screen. The bar's fill amount is the only
 * record of progress.
 */
#include "squad/own_team/build_team_script.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "shell/sound_effect_manager.h"
#include "state/tags.h"
#include "state/template_paths.h"

namespace {

constexpr float kStepSeconds = 0.2f;
constexpr float kSmallestStep = 0.001f;
constexpr float kLargestStep = 0.04f;

std::string_view stageAt(float progress) {
    if (progress < 0.4f) return "hiring team manager";
    return progress <= 0.75f ? "building a team" : "finalizing team";
}

engine::TweenOptions bounce(float seconds, float delay) {
    return {.seconds = seconds, .delay = delay, .ease = engine::Ease::OutBounce, .unscaled = true};
}

}  // namespace

void BuildTeamScript::onCreate() {
    SoundEffectManager::playMenuBackgroundSound();
    buildButton->setActive(false);
    // The header may be absent. Its root is kept so that `hidemanager` can show it again.
    if (const auto bar = engine::findByTag(tags::kHeader)) {
        header = bar->root();
        header->setActive(false);
    }
    buildProgressBar->setActive(false);
    status->setText(stageAt(0));
    ++check;
    engine::scaleTo(*dialogBox, {0, 0, 0}, bounce(0.01f, 0));
    // The delay lets the box shrink to nothing first, so that it visibly grows.
    engine::scaleTo(*dialogBox, {1, 1, 1}, bounce(0.5f, 0.3f));
    advice->setText("Hi, Welcome to Brendavor. I am your new team Manager and I hope a good time with our team.");
}

void BuildTeamScript::hidemanager() {
    // This test comes first because `check` is still 2 after building, and the last branch would
    // offer the build button again.
    if (progress() >= 1) {
        engine::log("destroy");
        engine::open(templates::kRegionTeamSelection);
        if (header) header->setActive(true);
        object().root().destroy();
    } else if (check == 1) {
        managerAdvices();
        check = 2;
    } else if (check > 1) {
        bg->setActive(false);
        buildButton->setActive(true);
    }
}

void BuildTeamScript::managerAdvices() {
    say("Lets build our team");
}

void BuildTeamScript::buildTeamButtonCLicked() {
    buildProgressBar->setActive(true);
    buildButton->setActive(false);
    TeamManager->setActive(false);
    run(loadingProgress());
}

// Even at the largest step an empty bar needs about 1 / 0.04 = 25 rounds of 0.2 seconds, so some 5
// seconds. The test follows the wait, which keeps the full bar in view for one more round.
engine::Routine BuildTeamScript::loadingProgress() {
    while (true) {
        const float step = engine::randomReal(kSmallestStep, kLargestStep);
        co_await engine::seconds(kStepSeconds);
        if (progress() >= 1) break;
        status->setText(stageAt(progress()));
        // A step from 0.99 could reach 1.03; the cap keeps progress within its range.
        filling->fillAmount = std::min(progress() + step, 1.0f);
    }
    onSuccessfulTeamBuild();
}

void BuildTeamScript::onSuccessfulTeamBuild() {
    say("Congratulations,we have build team successfully. Lets start soccer journey");
    TeamManager->setActive(true);
    bg->setActive(true);
    buildProgressBar->setActive(false);
}

void BuildTeamScript::say(std::string_view words) {
    engine::scaleFrom(*dialogBox, {0, 0, 0}, bounce(0.5f, 0.2f));
    advice->setText(words);
}
