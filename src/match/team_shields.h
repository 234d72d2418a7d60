#pragma once

#include <map>
#include <string>

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"
#include "state/stored_values.h"

/// Shows on a cloth the crest of the side whose name is stored, if it has a crest of that name.
class TeamShield : public engine::Behaviour {
public:
    engine::MaterialRef cloth;
    std::map<std::string, engine::TextureRef> shields;

protected:
    explicit TeamShield(StoredText side) : side_(side) {}

private:
    void onStart() override;

    StoredText side_;
};

struct AskLocalShield : TeamShield {
    AskLocalShield();
};

struct AskVisitShield : TeamShield {
    AskVisitShield();
};
