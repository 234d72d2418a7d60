/*
 * Translates a label's text, breaks it into lines, shrinks it to fit and paints it glyph by glyph.
 * Text passes from source_ through shown_ to characters_, and the lines of a Block are views into
 * characters_, so a refresh makes older blocks invalid. Measuring calls go through breakLines,
 * which first brings the text up to date with the current language.
 */
#include "engine/ui/label.h"

#include <algorithm>

#include "engine/ui/draw_list.h"
#include "engine/ui/font.h"
#include "engine/ui/localisation.h"
#include "engine/ui/utf8.h"

namespace engine {
namespace {

// Text that does not fit shrinks by 5% at a time, but never below 55% of its font size.
constexpr float kSmallestShare = 0.55f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSlack = 0.5f;
constexpr int kLargestGlyphPixels = 220;

/// Chinese and Japanese break between any two characters, except ahead of closing punctuation.
bool mayBreakBefore(std::u32string_view text, std::size_t at) {
    constexpr std::u32string_view kClosing = U"、。，！？：）」ーっゃゅょッャュョ";
    return text[at] == U' ' || (text[at] >= 0x2e80 && kClosing.find(text[at]) == kClosing.npos);
}

// A line ends at the last break that fits. Without one, a long word runs past the edge up to the
// next break. A break at 0 counts as none, so wrapping cannot yield an empty line and stall
// breakLines.
std::size_t firstLineLength(std::u32string_view text, float maxWidth) {
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == U'\n') return at;
        if (mayBreakBefore(text, at)) lastBreak = at;
        width += font::advance(text[at]);
        if (width > maxWidth && lastBreak > 0) return lastBreak;
    }
    return text.size();
}

bool within(Vec2 size, Vec2 room) {
    return size.x <= room.x + kSlack && size.y <= room.y + kSlack;
}

}  // namespace

void Label::assign(std::string_view source, bool translated, std::vector<std::string> arguments) {
    if (source == source_ && translated == translated_ && arguments == arguments_) return;
    source_ = source;
    translated_ = translated;
    arguments_ = std::move(arguments);
    refresh();
}

void Label::refresh() {
    shownLanguage_ = language();
    shown_ = translated_ ? translate(source_) : source_;
    std::size_t at = 0;
    for (const std::string& argument : arguments_) {
        // The search resumes after the inserted argument, so a "{}" inside an argument is left
        // alone. Arguments without a placeholder are dropped.
        if ((at = shown_.find("{}", at)) == shown_.npos) break;
        shown_.replace(at, 2, argument);
        at += argument.size();
    }
    characters_ = decodeUtf8(shown_);
}

const std::string& Label::shownText() {
    if (shownLanguage_ != language()) refresh();
    return shown_;
}

Label::Block Label::breakLines(float textSize, float maxWidth) {
    // Called for its refresh alone, before views into characters_ are taken.
    shownText();
    Block block{.textSize = textSize};
    std::u32string_view rest = characters_;
    do {
        // Advances are in text sizes, so the room is divided by the text size: 200 units at size
        // 40 hold 5. Without wrapping only line feeds break.
        const auto line = rest.substr(0, firstLineLength(rest, wraps ? (maxWidth + kSlack) / textSize : 1e9f));
        block.lines.push_back(line);
        block.size.x = std::max(block.size.x, font::width(line) * textSize);
        block.size.y += font::kLineHeight * textSize;
        rest.remove_prefix(line.size());
        // The space or line feed at a break belongs to neither line. Empty text still passes
        // through once and gives one empty line.
        if (rest.starts_with(U' ') || rest.starts_with(U'\n')) rest.remove_prefix(1);
    } while (!rest.empty());
    return block;
}

Label::Block Label::fit(Vec2 size) {
    Block block = breakLines(fontSize, size.x);
    // At most 11 steps, as 0.95 to the 11th is 0.569 and the 12th would be 0.540. If the text is
    // still too large, the last block is returned anyway.
    while (!within(block.size, size) && block.textSize * kShrinkStep >= fontSize * kSmallestShare) {
        block = breakLines(block.textSize * kShrinkStep, size.x);
    }
    return block;
}

// fit must come first, because it refreshes the characters checked after it.
bool Label::fitsIn(Vec2 size) {
    return within(fit(size).size, size) &&
           std::ranges::all_of(characters_, [](char32_t c) { return c == U'\n' || font::hasGlyph(c); });
}

Vec2 Label::naturalSize(float maxWidth) {
    return breakLines(fontSize, maxWidth).size;
}

void Label::paintBlock(DrawList& list, const Block& block, Vec2 size, Vec2 shift, Colour ink) const {
    // Uses the resting scale, so a tween on the widget does not rasterise glyphs anew at each size
    // it passes through.
    const int pixelSize = std::clamp<int>(std::lround(block.textSize * list.restingScale()), 4, kLargestGlyphPixels);
    // Below the limit one glyph pixel matches one screen pixel at rest; at the limit the glyphs
    // are stretched to the text size.
    const float unit = pixelSize < kLargestGlyphPixels ? 1 / list.restingScale() : block.textSize / pixelSize;
    float baseline = (size.y - block.size.y) / 2 + font::kBaseline * block.textSize;
    for (const std::u32string_view line : block.lines) {
        // Snapping comes before the shift, so the outline and shadow copies keep their exact
        // distance from the text.
        Vec2 pen = list.snapped({(size.x - font::width(line) * block.textSize) * alignment, baseline}) + shift;
        for (const char32_t& character : line) {
            // Counts from the start of the whole text, including characters dropped at breaks.
            // Lines are aligned by their full width, so text does not move as more of it appears.
            if (&character - characters_.data() >= visibleCharacters) return;
            const font::Glyph& glyph = font::glyph(character, pixelSize);
            list.add({.box = {pen + glyph.box.origin * unit, glyph.box.size * unit},
                      .top = ink,
                      .hardEdged = true,
                      .texture = font::atlas(),
                      .textureWindow = glyph.atlasWindow});
            pen.x += font::advance(character) * block.textSize;
        }
        baseline += font::kLineHeight * block.textSize;
    }
}

void Label::paint(DrawList& list, Vec2 size) {
    const Block block = fit(size);
    const float stroke = std::max(1.5f, block.textSize * 0.06f);
    // With an outline the shadow drops twice as far, since the outline already covers one stroke.
    if (shadow.a > 0)
        paintBlock(list, block, size, {0, stroke * (outline.a > 0 ? 2 : 1)}, shadow.withAlpha(shadow.a * colour.a));
    // Eight copies, 45 degrees apart, form the outline; the text itself goes on top of them.
    for (int step = 0; outline.a > 0 && step < 8; ++step) {
        const Vec2 direction{std::cos(step * kPi / 4), std::sin(step * kPi / 4)};
        paintBlock(list, block, size, direction * stroke, outline.withAlpha(outline.a * colour.a));
    }
    paintBlock(list, block, size, {}, colour);
}

}  // namespace engine
