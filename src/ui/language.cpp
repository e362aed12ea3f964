/*
 * Passes each language button's click to the UI hooks; show() runs this binding before opening.
 */
#include "ui/language.h"

#include "ui/ui_hooks.h"

namespace velmora {

void language::subscribe()
{
    bind_click(m_russian, [] { ui_hooks::get().choose_language(localization::language_name::russian); });
    bind_click(m_english, [] { ui_hooks::get().choose_language(localization::language_name::english); });
}

} // namespace velmora
