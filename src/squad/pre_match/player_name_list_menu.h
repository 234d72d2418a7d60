#pragma once

#include <array>
#include <string_view>

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "squad/pre_match/player_names_file.h"

/// The names sheet: ten names to edit, shown on a pitch whose rows follow the chosen approach. Names and approach
/// serve this screen alone.
class PlayerNameListMenu : public engine::Behaviour {
public:
    enum class LineUp { ATTACKING, NORMAL, DEFENSIVE };
    static inline LineUp state = LineUp::ATTACKING;

    /// What the names file holds at first.
    std::string_view playerListXML;
    engine::Handle<engine::Object> attackers, middlers, defenders;
    engine::Handle<engine::Object> pointer, messageBox;
    engine::Handle<engine::Slider> approachValue;
    engine::Handle<engine::Label> approachType, messages;
    std::array<engine::Handle<engine::Label>, player_names_file::kNames> playerNameLabels, playerNamesOnField;

    void setApproach();
    /// `buttonNo` is named after the file's element, and `Label` carries the edited name.
    void UpdateMyName(engine::Object& buttonNo, engine::Object& Label);
    void backButtonClicked();
    void startMatchButton();

private:
    void onCreate() override;
    void LoadFromXml();
    engine::Routine setMessages();
};
