/*
 * Turns marked-up text into positioned runs that each carry one style. styleText strips the paired
 * tags and yields code points that refer to a shared style table; layoutAt measures them at one
 * pixel size and breakLines cuts them into lines. layoutText tries the full size first, bisects
 * over smaller sizes when shrinking is enabled and the text does not fit, then places the winning
 * attempt's lines and aligns them. Style index 0 is the unmarked base style throughout, and all
 * ranges are half-open.
 */
#include "engine/render/text_layout.h"

#include "engine/core/utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// ---- Rich-text mark-up -------------------------------------------------------

enum class TagKind { Bold, Color, Size };

// The value fields are filled only for opening tags: color for a colour tag, size for a size tag.
// A closing tag carries just its kind, and findTags sets matched once both partners are known.
struct Tag {
    std::size_t begin = 0, end = 0;  // byte range of "<...>" in the source
    TagKind kind = TagKind::Bold;
    bool opening = false;
    Color color;
    int size = 0;
    bool matched = false;
};

// Removes one pair of identical quotes. The length check keeps a lone quote character from
// counting as both ends of a pair.
std::string_view trimQuotes(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Parses the tag starting at text[at] == '<'; false when it is not one we know.
bool parseTag(std::string_view text, std::size_t at, Tag& tag) {
    constexpr std::size_t kLongestTag = 40;
    std::size_t close = text.find('>', at + 1);
    // The distance excludes the '>', so a whole tag may take up to 41 bytes. A '<' with no '>'
    // near enough is ordinary text.
    if (close == std::string_view::npos || close - at > kLongestTag) return false;
    std::string_view body = text.substr(at + 1, close - at - 1);
    // Rejecting an inner '<' lets the scan reach the real tag later: in "a < b <b>", the first '<'
    // would otherwise swallow everything up to the '>'.
    if (body.find('<') != std::string_view::npos) return false;
    tag.begin = at;
    tag.end = close + 1;
    tag.opening = body.empty() || body.front() != '/';
    if (!tag.opening) {
        body.remove_prefix(1);
        if (body == "b") tag.kind = TagKind::Bold;
        else if (body == "color") tag.kind = TagKind::Color;
        else if (body == "size") tag.kind = TagKind::Size;
        else return false;
        return true;
    }
    if (body == "b") {
        tag.kind = TagKind::Bold;
        return true;
    }
    if (body.starts_with("color=")) {
        auto c = Color::parse(trimQuotes(body.substr(6)));
        if (!c) return false;
        tag.kind = TagKind::Color;
        tag.color = *c;
        return true;
    }
    if (body.starts_with("size=")) {
        std::string_view v = trimQuotes(body.substr(5));
        int n = 0;
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        // The number must use up the whole value, so "12px" is refused, and so is anything outside
        // 1 to 1000. A refused tag is shown as text.
        if (ec != std::errc() || end != v.data() + v.size() || n <= 0 || n > 1000) return false;
        tag.kind = TagKind::Size;
        tag.size = n;
        return true;
    }
    return false;
}

// Finds the tags and pairs them up. A closing tag pairs with the nearest open
// tag of its kind; open tags it skips over, and tags left without a partner,
// stay unmatched and are shown as text.
std::vector<Tag> findTags(std::string_view text) {
    std::vector<Tag> tags;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        Tag tag;
        if (!parseTag(text, i, tag)) continue;
        tags.push_back(tag);
        // The loop's own increment then lands on the first byte after the tag.
        i = tag.end - 1;
    }
    // Indices of opening tags still waiting for a partner, innermost last.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (tags[i].opening) {
            open.push_back(i);
            continue;
        }
        auto it = std::find_if(open.rbegin(), open.rend(), [&](std::size_t o) { return tags[o].kind == tags[i].kind; });
        if (it == open.rend()) continue;
        tags[*it].matched = tags[i].matched = true;
        // next(it).base() is the forward iterator to the matched tag itself, so it and everything
        // opened after it are dropped. In "<b><size=9>x</b></size>" the b pair matches, the size
        // tag is discarded, and "</size>" finds no partner. Matched pairs therefore nest properly,
        // which the stacks in styleText depend on.
        open.erase(std::next(it).base(), open.end());
    }
    return tags;
}

// ---- Styled code points ------------------------------------------------------

struct RunStyle {
    int size = 0;  // at the style's own pixel size (before best-fit scaling)
    bool bold = false;
    Color color;
    bool operator==(const RunStyle&) const = default;
};

// One code point of the shown text. Its bytes follow directly on those of the glyph before, so a
// range of glyphs is also one range of bytes; layoutText cuts its runs that way.
struct Glyph {
    std::uint32_t begin = 0;  // byte offset in StyledText::bytes
    std::uint8_t length = 0;
    std::uint16_t style = 0;
    char32_t codePoint = 0;
};

struct StyledText {
    std::string bytes;  // the shown text, valid UTF-8
    std::vector<Glyph> glyphs;
    std::vector<RunStyle> styles;
};

// Returns the index of an equal style if there is one, so runs can be separated by comparing
// indices alone. In "a<b></b>c" both letters get index 0 and end up in one run. The search starts
// at the newest entry.
std::uint16_t styleIndex(StyledText& st, const RunStyle& s) {
    for (std::size_t i = st.styles.size(); i-- > 0;)
        if (st.styles[i] == s) return static_cast<std::uint16_t>(i);
    st.styles.push_back(s);
    return static_cast<std::uint16_t>(st.styles.size() - 1);
}

// Appends the code points of text[from, to) in one style.
void appendPlain(StyledText& st, std::string_view text, std::size_t from, std::size_t to, std::uint16_t style) {
    std::size_t i = from;
    while (i < to) {
        // The view ends at `to`, so a multi-byte sequence cut off there cannot draw in bytes of
        // the tag that follows.
        Utf8Step step = decodeUtf8(text.substr(0, to), i);
        Glyph g;
        g.begin = static_cast<std::uint32_t>(st.bytes.size());
        g.codePoint = step.codePoint;
        g.style = style;
        if (step.valid) st.bytes.append(text.substr(i, step.length));
        else appendUtf8(st.bytes, step.codePoint);
        // Measured from what was written, because the replacement for an invalid sequence can
        // differ in length from the source bytes.
        g.length = static_cast<std::uint8_t>(st.bytes.size() - g.begin);
        st.glyphs.push_back(g);
        i += step.length;
    }
}

StyledText styleText(std::string_view text, const TextStyle& base, bool rich) {
    StyledText st;
    st.bytes.reserve(text.size());
    st.glyphs.reserve(text.size());
    RunStyle current{base.pixelSize, base.bold, base.color};
    // Must be the first style registered: layoutAt and its empty lines take index 0 as the base
    // style.
    std::uint16_t currentIndex = styleIndex(st, current);
    if (!rich) {
        appendPlain(st, text, 0, text.size(), currentIndex);
        return st;
    }
    std::vector<Tag> tags = findTags(text);
    int boldDepth = 0;
    std::vector<Color> colors;
    std::vector<int> sizes;
    std::size_t pos = 0;
    for (const Tag& tag : tags) {
        // pos stays where it is, so the bytes of an unmatched tag are copied as text by the next
        // appendPlain.
        if (!tag.matched) continue;
        appendPlain(st, text, pos, tag.begin, currentIndex);
        pos = tag.end;
        switch (tag.kind) {
            // A depth rather than a flag: in "<b>a<b>b</b>c</b>" it runs 1, 2, 1, 0, so c is still
            // bold.
            case TagKind::Bold: boldDepth += tag.opening ? 1 : -1; break;
            case TagKind::Color:
                if (tag.opening) colors.push_back(tag.color);
                else if (!colors.empty()) colors.pop_back();
                break;
            case TagKind::Size:
                if (tag.opening) sizes.push_back(tag.size);
                else if (!sizes.empty()) sizes.pop_back();
                break;
        }
        // The innermost open value wins, and closing it brings back the one around it or the base.
        // Bold can only be added, since mark-up has no way to switch off a bold base style.
        current = {sizes.empty() ? base.pixelSize : sizes.back(), base.bold || boldDepth > 0,
                   colors.empty() ? base.color : colors.back()};
        currentIndex = styleIndex(st, current);
    }
    appendPlain(st, text, pos, text.size(), currentIndex);
    return st;
}

// ---- Line breaking -----------------------------------------------------------

bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Scripts written without spaces: a line may break before or after any of them.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2014 && c <= 0x2026) || (c >= 0x2E80 && c <= 0x9FFF) ||
           (c >= 0xA000 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Punctuation that must not start a line (it stays with the character before).
bool closesPhrase(char32_t c) {
    switch (c) {
        case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF1A: case 0xFF1B: case 0xFF1F:
        case 0xFF01: case 0xFF09: case 0x300D: case 0x300F: case 0x3011: case 0x300B: case 0x3009:
        case 0x3015: case 0xFF5D: case 0xFF3D: case 0x201D: case 0x2019: case 0x2026: case 0xFF05:
        case 0x00B7: case 0xFF5E: case ',': case '.': case '!': case '?': case ';': case ':': case ')':
        case ']': case '}': case '%':
            return true;
        default: return false;
    }
}

// Punctuation that must not end a line (it stays with the character after).
bool opensPhrase(char32_t c) {
    switch (c) {
        case 0xFF08: case 0x300C: case 0x300E: case 0x3010: case 0x300A: case 0x3008: case 0x3014:
        case 0xFF5B: case 0xFF3B: case 0x201C: case 0x2018: case '(': case '[': case '{':
            return true;
        default: return false;
    }
}

// Needs i >= 1. After a space, a break is allowed before the next non-space, whatever the
// punctuation; a break before a space is refused, so spaces stay at the end of the line above. Two
// Latin letters in a row give no opportunity. The punctuation checks matter because several of
// those marks also lie in the breaksAnywhere ranges.
bool canBreakBefore(const std::vector<Glyph>& g, std::size_t i) {
    char32_t prev = g[i - 1].codePoint, cur = g[i].codePoint;
    if (isSpace(prev)) return !isSpace(cur);
    if (isSpace(cur)) return false;
    return (breaksAnywhere(prev) || breaksAnywhere(cur)) && !closesPhrase(cur) && !opensPhrase(prev);
}

struct Line {
    std::size_t begin = 0, end = 0;  // glyph range, trailing spaces trimmed
    float width = 0;                 // sum of glyph widths
};

// Greedy line filling that returns at least one line. With glyphs 10 wide and maxWidth 45, "ab cd
// ef" reaches 40 at c and would reach 50 at d, so it goes back to the break before c and emits
// "ab"; "cd" and "ef" follow in the same way.
std::vector<Line> breakLines(const StyledText& st, const std::vector<float>& widths, bool wrap, float maxWidth) {
    std::vector<Line> lines;
    const auto& g = st.glyphs;
    const std::size_t n = g.size();
    auto emit = [&](std::size_t begin, std::size_t end) {
        while (end > begin && isSpace(g[end - 1].codePoint)) --end;
        Line line{begin, end, 0};
        // Summed after the trim, so trailing spaces count neither for the extent nor for the fit
        // test.
        for (std::size_t k = begin; k < end; ++k) line.width += widths[k];
        lines.push_back(line);
    };
    constexpr float kSlack = 0.01f;
    std::size_t start = 0;
    for (;;) {
        float width = 0;
        std::size_t lastBreak = start;  // start: no break opportunity on this line yet
        bool broke = false, wrapped = false;
        for (std::size_t j = start; j < n; ++j) {
            char32_t c = g[j].codePoint;
            if (c == '\n') {
                // The newline belongs to neither line. Two in a row give an empty line between
                // them.
                emit(start, j);
                start = j + 1;
                broke = true;
                break;
            }
            // Recorded before the overflow test, so the glyph that overflows can itself begin the
            // next line.
            if (wrap && j > start && canBreakBefore(g, j)) lastBreak = j;
            // j > start puts at least one glyph on a line, so the loop advances even when the box
            // is narrower than a glyph. Spaces may run past the edge without forcing a wrap.
            if (wrap && j > start && !isSpace(c) && width + widths[j] > maxWidth + kSlack) {
                // With no opportunity on this line, the word is split just before the glyph that
                // overflows.
                std::size_t end = lastBreak > start ? lastBreak : j;
                emit(start, end);
                start = end;
                while (start < n && isSpace(g[start].codePoint)) ++start;
                broke = wrapped = true;
                break;
            }
            width += widths[j];
        }
        if (!broke) {
            emit(start, n);  // the last line (empty after a final '\n')
            break;
        }
        if (wrapped && start == n) break;
    }
    return lines;
}

struct LineMetrics {
    float height = 0, ascent = 0, descent = 0;
};

// The result of laying out at one base size. sizes runs parallel to StyledText::styles and
// lineMetrics to lines; extent holds the widest line and the sum of the line heights.
struct Attempt {
    std::vector<int> sizes;
    std::vector<Line> lines;
    std::vector<LineMetrics> lineMetrics;
    Vec2 extent;
};

// Guarantees a positive line height, falling back to ascent plus descent, then to the pixel size,
// and to 1 at the least.
FontMetrics safeMetrics(TextMetrics& m, int size, bool bold) {
    FontMetrics f = m.metrics(size, bold);
    if (f.lineHeight <= 0) f.lineHeight = std::max(1, f.ascent + f.descent > 0 ? f.ascent + f.descent : size);
    return f;
}

Attempt layoutAt(const StyledText& st, const TextStyle& style, int pixelSize, Vec2 box, TextMetrics& metrics) {
    Attempt a;
    // Sizes set by tags shrink in proportion to the base: with a base of 24 tried at 12, k is 0.5
    // and a <size=48> run becomes 24.
    float k = style.pixelSize > 0 ? static_cast<float>(pixelSize) / style.pixelSize : 1.0f;
    a.sizes.resize(st.styles.size());
    for (std::size_t s = 0; s < st.styles.size(); ++s)
        a.sizes[s] = s == 0 ? pixelSize : std::max(1, static_cast<int>(std::lround(st.styles[s].size * k)));
    std::vector<float> widths(st.glyphs.size());
    for (std::size_t i = 0; i < st.glyphs.size(); ++i) {
        const Glyph& g = st.glyphs[i];
        // A newline keeps width 0, and the font is not asked about it.
        if (g.codePoint == '\n') continue;
        const RunStyle& rs = st.styles[g.style];
        // Each glyph is measured alone, and these sums decide the wrapping. layoutText measures
        // whole runs again for placement, so the two widths may differ.
        widths[i] = static_cast<float>(
            metrics.width(std::string_view(st.bytes).substr(g.begin, g.length), a.sizes[g.style], rs.bold));
    }
    // A box without a positive width turns wrapping off; otherwise every glyph would get its own
    // line.
    bool wrap = style.wrap && box.x > 0;
    a.lines = breakLines(st, widths, wrap, box.x);
    const float spacing = style.lineSpacing > 0 ? style.lineSpacing : 1.0f;
    FontMetrics baseFont = safeMetrics(metrics, a.sizes[0], st.styles[0].bold);
    for (const Line& line : a.lines) {
        LineMetrics lm;
        if (line.begin == line.end) {
            // An empty line has no glyphs to take a height from, so it uses the base font.
            lm = {baseFont.lineHeight * spacing, static_cast<float>(baseFont.ascent),
                  static_cast<float>(baseFont.descent)};
        } else {
            int lastStyle = -1;
            for (std::size_t i = line.begin; i < line.end; ++i) {
                int s = st.glyphs[i].style;
                if (s == lastStyle) continue;
                lastStyle = s;
                FontMetrics f = safeMetrics(metrics, a.sizes[s], st.styles[s].bold);
                // The tallest style sets the line's height. Line spacing scales only the height,
                // not the ascent or descent, so extra space is shared above and below the text.
                lm.height = std::max(lm.height, f.lineHeight * spacing);
                lm.ascent = std::max(lm.ascent, static_cast<float>(f.ascent));
                lm.descent = std::max(lm.descent, static_cast<float>(f.descent));
            }
        }
        a.lineMetrics.push_back(lm);
        a.extent.x = std::max(a.extent.x, line.width);
        a.extent.y += lm.height;
    }
    return a;
}

// The tolerance equals the one in breakLines, so a line accepted there passes here too. With
// wrapping on, only a single glyph wider than the box can fail on width; otherwise height decides.
bool fits(const Attempt& a, Vec2 box) {
    constexpr float kSlack = 0.01f;
    return a.extent.y <= box.y + kSlack && a.extent.x <= box.x + kSlack;
}

}  // namespace

TextLayout layoutText(std::string_view text, const TextStyle& style, Vec2 box, TextMetrics& metrics) {
    TextLayout layout;
    if (text.empty()) return layout;
    TextStyle base = style;
    // At least 1, so the scale in layoutAt has a nonzero divisor.
    base.pixelSize = std::max(1, style.pixelSize);
    StyledText st = styleText(text, base, style.richText);
    // Text made up only of paired tags, such as "<b></b>", leaves nothing to place.
    if (st.glyphs.empty()) return layout;

    Attempt best = layoutAt(st, base, base.pixelSize, box, metrics);
    // A minimum above the base size is lowered to it, so this step never enlarges text. Zero or
    // less turns shrinking off.
    int minSize = std::min(style.minPixelSize, base.pixelSize);
    if (minSize > 0 && !fits(best, box)) {
        // The largest size that fits, by bisection; the minimum when none does.
        int lo = minSize, hi = base.pixelSize - 1;
        Attempt found = layoutAt(st, base, lo, box, metrics);
        if (fits(found, box)) {
            // found is the layout at lo, which fits, and sizes above hi are ruled out. This relies
            // on a smaller size fitting whenever a larger one does. Going from 10 to 23 with 18 as
            // the largest fit, it tries 17, 20, 18 and 19.
            while (lo < hi) {
                // Rounded up, so that lo = mid makes progress when only two sizes remain.
                int mid = lo + (hi - lo + 1) / 2;
                Attempt a = layoutAt(st, base, mid, box, metrics);
                if (fits(a, box)) {
                    lo = mid;
                    found = std::move(a);
                } else {
                    hi = mid - 1;
                }
            }
        }
        // Also taken when even the minimum does not fit; the text then overflows the box.
        best = std::move(found);
    }

    // Place the lines and cut them into runs of one style.
    float top = 0;
    // Negative when the text is taller than the box, so centred text overflows equally at top and
    // bottom.
    if (style.vAlign == VAlign::Middle) top = (box.y - best.extent.y) / 2;
    else if (style.vAlign == VAlign::Bottom) top = box.y - best.extent.y;
    std::string_view bytes = st.bytes;
    float widest = 0;
    for (std::size_t li = 0; li < best.lines.size(); ++li) {
        const Line& line = best.lines[li];
        const LineMetrics& lm = best.lineMetrics[li];
        std::size_t firstRun = layout.runs.size();
        float x = 0;
        for (std::size_t i = line.begin; i < line.end;) {
            std::size_t j = i;
            int s = st.glyphs[i].style;
            while (j < line.end && st.glyphs[j].style == s) ++j;
            const RunStyle& rs = st.styles[s];
            TextRun run;
            std::size_t from = st.glyphs[i].begin, to = st.glyphs[j - 1].begin + st.glyphs[j - 1].length;
            run.text = std::string(bytes.substr(from, to - from));
            run.pixelSize = best.sizes[s];
            run.bold = rs.bold;
            run.color = rs.color;
            // This measured width, not the sum of glyph widths, positions the next run and aligns
            // the line.
            run.width = static_cast<float>(metrics.width(run.text, run.pixelSize, run.bold));
            run.lineHeight = lm.height;
            // Runs of different sizes share the line's baseline (painters centre
            // each run's glyphs in its line box).
            FontMetrics f = safeMetrics(metrics, run.pixelSize, run.bold);
            // Centres the line's combined ascent and descent in its height. With height 30, ascent
            // 20 and descent 5, the baseline is at 22.5. A run with ascent 10 and descent 3,
            // centred alone, would have its baseline at 8.5 + 10 = 18.5, so the shift is 4.
            float baseline = (lm.height - (lm.ascent + lm.descent)) / 2 + lm.ascent;
            float shift = baseline - f.ascent - (lm.height - (f.ascent + f.descent)) / 2;
            run.topLeft = {x, top + shift};
            x += run.width;
            layout.runs.push_back(std::move(run));
            i = j;
        }
        float lineWidth = x;
        // Applied after the runs are placed from 0, since the line's width is known only then. It
        // goes negative when the line is wider than the box.
        float left = 0;
        if (style.hAlign == HAlign::Center) left = (box.x - lineWidth) / 2;
        else if (style.hAlign == HAlign::Right) left = box.x - lineWidth;
        for (std::size_t r = firstRun; r < layout.runs.size(); ++r) layout.runs[r].topLeft.x += left;
        widest = std::max(widest, lineWidth);
        // Empty lines add no runs but still move the next line down.
        top += lm.height;
    }
    layout.size = {widest, best.extent.y};
    return layout;
}

// Tags are read here regardless of any style's richText setting. Unpaired or unknown tags stay in
// the result, just as layoutText would show them.
std::string plainText(std::string_view rich) {
    TextStyle style;
    return styleText(rich, style, true).bytes;
}

}  // namespace engine
