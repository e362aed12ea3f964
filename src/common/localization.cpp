#include "common/localization.h"

#include "common/csv_reader.h"
#include "common/helpers.h"
#include "common/text_format.h"
#include "engine/lifetime.h"
#include "engine/log.h"
#include "engine/texts.h"

#include <functional>
#include <map>
#include <utility>

namespace localization {

namespace {

struct loaded_texts {
    std::map<std::string, std::string, std::less<>> dictionary;
    std::vector<std::string> external_files;
    language_name current_language = language_name::russian;
    bool loaded = false;
};

loaded_texts& texts()
{
    return engine::process_wide<loaded_texts>();
}

// Empty for a value that is no language, which a damaged save may hold.
std::string_view column_of(language_name name)
{
    switch (name) {
    case language_name::english:
        return "english";
    case language_name::russian:
        return "russian";
    }
    return "";
}

void add_table(std::string_view file_name, std::string_view language)
{
    for (const csv_row& row : CSVReader::Read(file_name)) {
        const auto key = row.find("id");
        const auto text = row.find(language);
        if (key != row.end() && text != row.end())
            texts().dictionary[key->second] = text->second;
        else
            engine::log::warning(format_text("{0}: skipped the row \"{1}\", which lacks its id or its {2} text",
                file_name, key != row.end() ? key->second : "", language));
    }
}

} // namespace

std::string localize(std::string_view key)
{
    const loaded_texts& state = texts();
    if (const auto found = state.dictionary.find(key); found != state.dictionary.end())
        return found->second;
    if (state.loaded)
        engine::log::missing("text", key);
    return "";
}

bool has_key(std::string_view key)
{
    return texts().dictionary.contains(key);
}

void provide(std::string_view key, std::string const& text)
{
    texts().dictionary.try_emplace(std::string(key), text);
}

void set_external_files(std::vector<std::string> paths)
{
    texts().external_files = std::move(paths);
}

void set_language(language_name name, bool refresh_localizations)
{
    const std::string_view column = column_of(name);
    engine::log::info(format_text("SET LANGUAGE: {0}", column));
    if (!column.empty()) {
        texts().current_language = name;
        load_language(data_path, column);
    }
    if (refresh_localizations)
        engine::refresh_texts();
}

void load_language(std::string_view file_name, std::string_view language)
{
    engine::log::info(format_text("LOAD LANGUAGE: {0}", language));
    const auto clock_seconds = [] { return static_cast<float>(helpers::get_time_in_ms()) / 1000; };
    const float start = clock_seconds();

    texts().dictionary.clear();
    add_table(file_name, language);
    for (const std::string& path : texts().external_files)
        add_table(path, language);
    if (!std::exchange(texts().loaded, true))
        engine::set_text_source(localize);

    engine::log::info(format_text("load_language time {0} sec", clock_seconds() - start));
}

language_name language()
{
    return texts().current_language;
}

} // namespace localization
