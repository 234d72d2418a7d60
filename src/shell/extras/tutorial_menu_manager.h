#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

/// Teaches four punches, one after the other. Each action button serves two of them.
class TutorialMenuManager : public engine::Behaviour {
public:
    enum class TutorialState { JAB, CROSS, UPPER_CUT_RIGHT, UPPER_CUT_LEFT, FINISHED };

    engine::Handle<engine::Object> leftJabButton, crossButton, upperCutLeftWidget, upperCutRightWidget;
    engine::Handle<engine::Object> leftActionButton, rightActionButton, closeButton;
    /// Its object carries a typewriter.
    engine::Handle<engine::Label> instructionLabel;
    /// In seconds.
    float delayBetweenNextAction = 3;
    TutorialState state = TutorialState::JAB;

    void jabPerformed();
    void crossPerformed();
    void upperCutLeftPerformed();
    void upperCutRightPerformed();
    void closeButtonCliced();
    void settingButtonCliced();

private:
    using Step = void (TutorialMenuManager::*)();

    void onCreate() override;
    void startForJab();
    void startForCross();
    void startForUpperCutLeft();
    void startForUpperCutRight();
    void endOfTutorialMessage();
    void displayPracticeMessage();
    void distroyInstructionPanel();

    void ask(TutorialState punch, engine::Object& button, engine::Object& hint, std::string_view instruction);
    /// False if that punch is not the one being asked for.
    bool praise(TutorialState punch, engine::Object& button, engine::Object& hint, Step next);
};
