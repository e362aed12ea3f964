/*
 * Turns the game's tagged text into the styled text that Qt draws, and styled text back into plain
 * characters. Both directions use one table of escapes, so a character escaped on the way in is
 * restored on the way out. Tags other than line breaks leave nothing in the plain text, not even a
 * sprite's name.
 */
#include "engine/texts.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>
#include <utility>

namespace engine {

namespace {

using std::string_view;

// Qt's styled text takes a no-break space for a blank, and wraps the line there, unless it is written as an entity.
constexpr std::pair<string_view, string_view> escapes[]
    = {{"<", "&lt;"}, {">", "&gt;"}, {"&", "&amp;"}, {"\n", "<br>"}, {"\u00a0", "&nbsp;"}};

bool is_made_of(string_view text, string_view alphabet)
{
    // Empty text is refused, so a sprite tag without a name is no tag.
    return !text.empty() && text.find_first_not_of(alphabet) == string_view::npos;
}

// The value after `key`, quoted or ended by a blank.
string_view attribute(string_view tag, string_view key)
{
    // The key may stand anywhere in the tag, which lets a sprite carry a colour: `sprite="coin"
    // color=#FF0000` gives "#FF0000" for "color=".
    auto const position = tag.find(key);
    if (position == string_view::npos)
        return {};
    auto value = tag.substr(position + key.size());
    if (value.starts_with('"'))
        value.remove_prefix(1);
    return value.substr(0, value.find_first_of("\" "));
}

// The game writes #RRGGBB or #RRGGBBAA; Qt wants the alpha first.
std::optional<std::string> to_argb(string_view color)
{
    if ((color.size() != 7 && color.size() != 9) || color[0] != '#'
        || !is_made_of(color.substr(1), "0123456789abcdefABCDEF"))
        return std::nullopt;
    // "#11223380" becomes "80112233", and "#112233" becomes "FF112233", fully opaque.
    return fmt::format("{}{}", color.size() == 9 ? color.substr(7) : "FF", color.substr(1, 6));
}

std::optional<std::string> translate_tag(string_view tag, int sprite_size)
{
    if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i")
        return fmt::format("<{}>", tag);
    if (tag == "/color")
        return "</font>";
    // Read ahead for both tags below: a colour tag is refused without a valid one, a sprite falls
    // back to opaque white.
    auto const color = to_argb(attribute(tag, "color="));
    if (tag.starts_with("color=") && color)
        return fmt::format("<font color=\"#{}\">", *color);
    auto const name = attribute(tag, "sprite=");
    if (tag.starts_with("sprite=") && is_made_of(name, "abcdefghijklmnopqrstuvwxyz0123456789_")) {
        return fmt::format(R"(<img src="image://sprite/{}/inline/inline/{}" width="{}" height="{}" align="middle">)",
            color.value_or("FFFFFFFF"), name, sprite_size, sprite_size);
    }
    return std::nullopt;
}

} // namespace

std::string to_styled_text(string_view rich_text, int sprite_size)
{
    // A text whose every line ends with a break would take an empty line more than it shows.
    if (rich_text.ends_with('\n'))
        rich_text.remove_suffix(1);
    std::string styled;
    styled.reserve(rich_text.size());
    for (std::size_t i = 0; i < rich_text.size(); ++i) {
        char const character = rich_text[i];
        if (auto const end = character == '<' ? rich_text.find('>', i) : string_view::npos; end != string_view::npos) {
            // When the tag is unknown, only its "<" is escaped and the scan goes on right behind
            // it, so a known tag further in still counts: "<x<b>" gives "&lt;x<b>".
            if (auto const tag = translate_tag(rich_text.substr(i + 1, end - i - 1), sprite_size)) {
                styled += *tag;
                // The loop's own step then moves past the ">".
                i = end;
                continue;
            }
        }
        auto const rest = rich_text.substr(i);
        auto const* escape
            = std::ranges::find_if(escapes, [&](auto const& each) { return rest.starts_with(each.first); });
        if (escape == std::end(escapes)) {
            styled += character;
            continue;
        }
        styled += escape->second;
        // Skips the rest of a character of several bytes, such as the no-break space, which takes
        // two in UTF-8.
        i += escape->first.size() - 1;
    }
    return styled;
}

std::string to_plain_text(string_view styled_text)
{
    std::string plain;
    while (!styled_text.empty()) {
        // Escapes are tried before tags, or "<br>" would be dropped as a tag instead of giving a
        // newline. Each is decoded once: "&amp;lt;" gives "&lt;", not "<".
        auto const* escape
            = std::ranges::find_if(escapes, [&](auto const& each) { return styled_text.starts_with(each.second); });
        std::size_t length = 1;
        if (escape != std::end(escapes)) {
            plain += escape->first;
            length = escape->second.size();
        } else if (styled_text[0] == '<' && styled_text.find('>') != string_view::npos) {
            length = styled_text.find('>') + 1;
        } else {
            plain += styled_text[0];
        }
        styled_text.remove_prefix(length);
    }
    return plain;
}

} // namespace engine
