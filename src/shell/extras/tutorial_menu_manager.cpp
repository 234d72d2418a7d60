/*
 * Walks the player through four punches: jab, cross, left upper cut, right upper cut. A startFor
 * method calls ask, which sets the awaited punch and shows its button, hint and text; the matching
 * Performed method calls praise, which hides button and hint and schedules the next step. After
 * the last punch, timed messages lead to a close button that ends the tutorial.
 */
#include "shell/extras/tutorial_menu_manager.h"

#include "shell/instantiate_menu_manager.h"
#include "state/controller_script.h"
#include "state/game_constants.h"

namespace {

using enum TutorialMenuManager::TutorialState;

constexpr float kFirstStepSeconds = 6;

}  // namespace

void TutorialMenuManager::onCreate() {
    for (const auto& part : {leftJabButton, crossButton, upperCutLeftWidget, upperCutRightWidget, leftActionButton,
                             rightActionButton, closeButton}) {
        part->setActive(false);
    }
    // The first request comes after six seconds, with the parts listed above hidden until then.
    callAfter(kFirstStepSeconds, &TutorialMenuManager::startForJab);
}

void TutorialMenuManager::ask(TutorialState punch, engine::Object& button, engine::Object& hint,
                              std::string_view instruction) {
    state = punch;
    button.setActive(true);
    hint.setActive(true);
    instructionLabel->setText(instruction);
}

bool TutorialMenuManager::praise(TutorialState punch, engine::Object& button, engine::Object& hint, Step next) {
    // The state stays on the punch just done until the next ask, so the hidden hint is what stops
    // a repeat during the delay from scheduling the next step twice.
    if (state != punch || !hint.isActive()) return false;
    button.setActive(false);
    hint.setActive(false);
    instructionLabel->setText("Great!!!");
    callAfter(delayBetweenNextAction, next);
    return true;
}

void TutorialMenuManager::startForJab() {
    ask(JAB, *leftActionButton, *leftJabButton, "Tap, To Perform Jab!");
}

void TutorialMenuManager::jabPerformed() {
    praise(JAB, *leftActionButton, *leftJabButton, &TutorialMenuManager::startForCross);
}

void TutorialMenuManager::startForCross() {
    ask(CROSS, *rightActionButton, *crossButton, "Tap, To Perform Cross!");
}

void TutorialMenuManager::crossPerformed() {
    praise(CROSS, *rightActionButton, *crossButton, &TutorialMenuManager::startForUpperCutLeft);
}

void TutorialMenuManager::startForUpperCutLeft() {
    ask(UPPER_CUT_LEFT, *leftActionButton, *upperCutLeftWidget, "Swipe, To Perform Upper Cut Left!");
}

void TutorialMenuManager::upperCutLeftPerformed() {
    praise(UPPER_CUT_LEFT, *leftActionButton, *upperCutLeftWidget, &TutorialMenuManager::startForUpperCutRight);
}

void TutorialMenuManager::startForUpperCutRight() {
    ask(UPPER_CUT_RIGHT, *rightActionButton, *upperCutRightWidget, "Swipe, To Perform Upper Cut Right!");
}

void TutorialMenuManager::upperCutRightPerformed() {
    // Only an accepted punch ends the sequence; FINISHED matches none of the four punches, so
    // later ones are ignored.
    if (praise(UPPER_CUT_RIGHT, *rightActionButton, *upperCutRightWidget, &TutorialMenuManager::endOfTutorialMessage))
        state = FINISHED;
}

void TutorialMenuManager::endOfTutorialMessage() {
    instructionLabel->setText("Thats it for NOW !!!");
    // Both buttons were hidden by praise and come back here for free practice.
    leftActionButton->setActive(true);
    rightActionButton->setActive(true);
    callAfter(delayBetweenNextAction, &TutorialMenuManager::displayPracticeMessage);
}

void TutorialMenuManager::displayPracticeMessage() {
    instructionLabel->setText("Do some practice and get your hands on");
    closeButton->setActive(true);
    // Counted from the last punch, the panel goes after four delays: one before each of the two
    // messages, then two more.
    callAfter(2 * delayBetweenNextAction, &TutorialMenuManager::distroyInstructionPanel);
}

void TutorialMenuManager::distroyInstructionPanel() {
    // Despite the name, the panel is only switched off.
    instructionLabel->object().parent()->setActive(false);
}

void TutorialMenuManager::closeButtonCliced() {
    object().root().destroy();
    GameConstants::unlockItem("Tutorial");
    ControllerScript::LoadMainMenuScene();
}

void TutorialMenuManager::settingButtonCliced() {
    InstantiateMenuManager::open(&InstantiateMenuManager::settingMenu);
}
