#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

/// One button for each language. A choice takes effect and is stored at once.
class LanguageMenuListeners : public engine::Behaviour {
public:
    /// One for each entry of `GameConstants::lang`; that of the chosen language shows.
    std::vector<engine::Handle<engine::Object>> marks;

    void englishBtn() { choose(0); }
    void frenchBtn() { choose(1); }
    void chineseBtn() { choose(2); }
    void spanishBtn() { choose(3); }
    void germanBtn() { choose(4); }
    void japaneseBtn() { choose(5); }
    void russianBtn() { choose(6); }
    void italianBtn() { choose(7); }
    // The game is not translated into these, so the screen does not offer them.
    void arabicBtn() { englishBtn(); }
    void portugueseBtn() { englishBtn(); }
    void koreanBtn() { englishBtn(); }

    void BackBtn();

private:
    void onStart() override;
    void choose(int index);
    void markChosen();
};
