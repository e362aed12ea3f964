/*
 * Shows a message until it is touched, either in a popup of the caller's or in the shared one.
 * tell hands the routine to the runner, so its caller goes on at once.
 */
#include "ui/common_congrats.h"

#include "common/localization.h"
#include "common/routine_runner.h"
#include "ui/popups2.h"

namespace velmora {

routine common_congrats::show_shared(std::string text)
{
    return popups2::instance->unique<common_congrats>()->show_and_wait(std::move(text));
}

void common_congrats::tell(std::string_view text_key)
{
    routine_runner::execute(show_shared(localization::localize(text_key)));
}

routine common_congrats::show_and_wait(std::string text)
{
    begin_showing();
    m_message.set(text);
    co_await open_until_touched();
}

} // namespace velmora
