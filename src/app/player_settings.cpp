/*
 * Answers the widgets from the save document, looked up afresh on each call so that a newly loaded
 * one takes effect. Before there is a document, the reads fall back to one process-wide
 * system_save_data with its default values.
 */
#include "app/player_settings.h"

#include "app/application.h"
#include "model/context.h"
#include "model/save/save_data.h"

namespace velmora {

namespace {

// The start-up screen is shown before there is a document.
system_save_data const& settings()
{
    auto const& data = application::instance().data;
    return data ? data->system : engine::process_wide<system_save_data>();
}

} // namespace

bool player_settings::is_sound_on() const
{
    return settings().sounds.data();
}

bool player_settings::is_music_on() const
{
    return settings().music.data();
}

void player_settings::subscribe_to_music(subscriptions& bag, std::function<void(bool)> on_change)
{
    // The subscription attaches to the music setting that exists at this moment: the document's if
    // it is loaded, otherwise the fallback's.
    auto& data = application::instance().data;
    auto& music = data ? data->system.music : engine::process_wide<system_save_data>().music;
    music.subscribe(bag, [on_change = std::move(on_change)](bool const& on) { on_change(on); });
}

bool player_settings::is_vibration_on() const
{
    return settings().vibrations.data();
}

bool player_settings::is_scientific_notation() const
{
    return settings().scientific_notation.data();
}

bool player_settings::use_new_numbers_format() const
{
    return context::current().m_config.use_new_numbers_format;
}

// Unlike the reads, this has no fallback and needs a loaded document. The language is set before
// the save so that it is part of what is written.
void player_settings::choose_language(localization::language_name language)
{
    auto& app = application::instance();
    app.data->system.language.set(language);
    app.save();
}

events& player_settings::input_events()
{
    return context::current().m_events;
}

} // namespace velmora
