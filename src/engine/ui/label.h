#pragma once

#include <fmt/core.h>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/widget.h"

namespace engine {

/// Text that shrinks, or wraps and then shrinks, to fit its widget.
class Label : public Graphic {
public:
    float fontSize = 28;
    /// 0 is flush left, 0.5 centred, 1 flush right.
    float alignment = 0.5f;
    bool wraps = false;
    Colour shadow = kClear;
    Colour outline = kClear;
    /// Only this many characters are painted, while the layout is that of the whole text.
    int visibleCharacters = std::numeric_limits<int>::max();

    /// Shows an English text in the current language, with each "{}" in it replaced by the next argument as it is.
    void setText(std::string_view english, const auto&... arguments) {
        assign(english, true, {fmt::format("{}", arguments)...});
    }
    /// Shows a name or anything else that is the same in every language.
    void setLiteral(std::string_view literal) { assign(literal, false, {}); }
    void setNumber(int number) { setLiteral(std::to_string(number)); }

    /// As it was set, and as the player reads it.
    const std::string& text() const { return source_; }
    const std::string& shownText();

    /// Whether the text fits a box of that size at a readable size, with a glyph for every character.
    bool fitsIn(Vec2 size);

    Vec2 naturalSize(float maxWidth) override;
    void paint(DrawList& list, Vec2 size) override;

private:
    struct Block {
        std::vector<std::u32string_view> lines;
        float textSize = 0;
        Vec2 size;
    };

    void assign(std::string_view source, bool translated, std::vector<std::string> arguments);
    void refresh();
    Block breakLines(float textSize, float maxWidth);
    Block fit(Vec2 size);
    void paintBlock(DrawList& list, const Block& block, Vec2 size, Vec2 shift, Colour ink) const;

    std::string source_;
    std::vector<std::string> arguments_;
    bool translated_ = false;
    std::string shownLanguage_;
    std::string shown_;
    std::u32string characters_;
};

}  // namespace engine
