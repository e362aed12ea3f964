#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Tells the layouts where a `textKey` is looked up.
void set_text_source(std::function<std::string(std::string const& key)> source);
// Makes every layout look its keys up again.
void refresh_texts();

// The game's rich text knows <color=#RRGGBB[AA]>, <b>, <i> and <sprite="x" name="x" color=#...>; all else is literal.
// Gives the markup that a layout's text draws, with inline sprites of the given height.
std::string to_styled_text(std::string_view rich_text, int sprite_size);
// What a player reads of such markup: the text without its tags.
std::string to_plain_text(std::string_view styled_text);

} // namespace engine
