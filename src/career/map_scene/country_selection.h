#pragma once

#include "engine/scene/behaviour.h"

/// Turns its buttons into the countries of the chosen map.
class CountrySelectionMenuListener : public engine::Behaviour {
public:
    /// Each has a picture and a label; those left over are destroyed.
    std::vector<engine::Handle<engine::Object>> countryButtons;

    void backButtonClicked();

private:
    void onStart() override;
};

/// Starts a match against the country whose code is its object's name.
class CountrySelectionButtonListener : public engine::Behaviour {
public:
    void OnClick();
};
