/*
 * Reveals a label step by step, by raising its `visibleCharacters` in each late frame.
 */
#include "engine/ui/typewriter.h"

#include "engine/clock.h"

namespace engine {

void Typewriter::onEnable() {
    label_ = object().get<Label>();
    label_->visibleCharacters = 0;
    restart();
}

void Typewriter::onDisable() {
    // Lifts the limit, or a label switched off halfway would stay cut short.
    if (label_) label_->visibleCharacters = std::numeric_limits<int>::max();
}

void Typewriter::onLateFrame() {
    if (text_ != label_->shownText()) {
        text_ = label_->shownText();
        restart();
    }
    // The fraction is kept between frames, since one frame may be worth less than a whole
    // character.
    typed_ = std::min<float>(typed_ + charactersPerSecond * kFrameSeconds, text_.size());
    label_->visibleCharacters = static_cast<int>(typed_);
}

}  // namespace engine
