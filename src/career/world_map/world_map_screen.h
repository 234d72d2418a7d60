#pragma once

#include <array>
#include <string>
#include <vector>

#include "career/world_map/world_map_progress.h"

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// The career's map: five continents, each a ladder of teams. It shows the continents or the teams of one of them.
/// Its two twins hold only their differences.
class WorldMapScreen : public engine::Behaviour {
public:
    using Objects = std::vector<engine::Handle<engine::Object>>;

    /// The map that started last.
    static inline engine::Handle<WorldMapScreen> share;

    engine::Handle<engine::Object> continentParent, countryList;
    /// In map order: the land, the lock, and where the pointer stands for it.
    Objects continents, continentLocks, pointerPlaces;
    engine::Handle<engine::Object> pointer;

    engine::Handle<engine::Label> continentName, instructionLabel;
    /// Buttons named by their team number, each with a lock; the pointer and the marker move among them.
    Objects regionTeams, teamLocks;
    std::vector<engine::Handle<engine::Image>> teamFlags;
    std::vector<engine::Handle<engine::Label>> teamNames;
    engine::Handle<engine::Object> teamPointer, watchVideoButtonSprite;

    /// The question whether to watch a video for a team is open.
    bool watchVideoToUnlock = false;

    void SelectContinent(engine::Object& continent);
    /// Redraws the teams after an unlock.
    void SelectContinentAgain(const std::string& continent);
    void SelectCountry(engine::Object& country);
    void watchVideoButton();
    void AlertDialogConfirmButtonClicked();
    void playSound();

protected:
    static constexpr std::string_view kLockedContinentText = "Win against all the team of current region to unlock me.";
    /// Whether each continent is open, in map order.
    using OpenContinents = std::array<bool, world_map::kContinents.size()>;
    /// The last open one in map order; America is always open.
    static std::size_t furthestOpen(const OpenContinents& open);

    void backNow();

private:
    /// Marks the furthest open continent, as each twin understands it.
    virtual void highlight(const OpenContinents& open) = 0;
    virtual std::string_view lockedContinentText() const { return kLockedContinentText; }
    virtual void playChoiceSound() = 0;
    virtual void reportLevelStarted(int teamNumber) = 0;
    virtual void leaveForMatch() = 0;
    virtual void lockedTeamTapped() {}

    void onStart() override;
    void Starter();
    void showTeams(const std::string& continent);
};
