#pragma once

#include <array>
#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "state/stored_values.h"

/// Picks one side of a friendly match and stores its name.
class SelectTeamManager : public engine::Behaviour {
public:
    static constexpr std::array<std::string_view, 8> shieldSprites{"France",    "England", "Spain", "Brazil",
                                                                   "Argentina", "Italy",   "EEUU",  "Germany"};

    /// `FriendlyMatch::kLocal` or `kVisit`.
    StoredText localOrVisiting_PlayerSetting;
    engine::Handle<SelectTeamManager> otherManager;
    engine::Handle<engine::Image> escudo;
    engine::Handle<engine::Label> teamName;
    /// A burst that plays each time it is switched on.
    engine::Handle<engine::Component> ps;
    engine::Handle<engine::MeshRenderer> meshPlayer;

    void Up() { step(1); }
    void Down() { step(-1); }
    void IndexChanged();
    /// Colours the preview's materials from the team's colour document; without a sound one they stay as they are.
    void SetTeamColors(std::string_view team);

private:
    void onStart() override;
    void step(int direction);

    int index = 0;
};

/// The arrows of a picker.
struct OnClickUp : engine::Behaviour {
    engine::Handle<SelectTeamManager> selectTeamManager;

    void OnClick() { selectTeamManager->Up(); }
};

struct OnClickDown : engine::Behaviour {
    engine::Handle<SelectTeamManager> selectTeamManager;

    void OnClick() { selectTeamManager->Down(); }
};
