#pragma once

#include <string>
#include <string_view>
#include <vector>

// The player's texts by key, in the current language: the main table, overridden by the universe's own.
namespace localization {

// Each name is also the column that holds the language.
enum class language_name { english = 0, russian = 1 };

inline constexpr std::string_view data_path = "localization/data";

// An unknown key gives the empty text and, once a table is loaded, is reported to the engine as missing content.
std::string localize(std::string_view key);
bool has_key(std::string_view key);
// Adds a text that the loaded tables lack, for an explanation that must be read even when its own table is damaged.
void provide(std::string_view key, std::string const& text);

// The tables that the next load reads after the main one.
void set_external_files(std::vector<std::string> paths);

void set_language(language_name name, bool refresh_localizations = false);
void load_language(std::string_view file_name, std::string_view language);
language_name language();

} // namespace localization
