/*
 * Puts two confirmation questions to the shared yes-no dialog and passes its answer back.
 */
#include "ui/screen_directory.h"

#include "common/text_format.h"
#include "ui/yes_no_dialog.h"

namespace velmora {

task<bool> screen_directory::show_prompt_spending_mind_crystals_and_wait(std::int64_t amount)
{
    // An amount of 1 ends in "1 Mind Crystal", and 2 in "2 Mind Crystals".
    co_return co_await m_yes_no_dialog->ask(
        format_text("Are you sure you want to spend {0} Mind Crystal{1}", amount, amount >= 2 ? "s" : ""));
}

task<bool> screen_directory::show_prompt_use_booster_in_this_universe()
{
    co_return co_await m_yes_no_dialog->ask("Are you sure you want to use this booster in this universe?");
}

} // namespace velmora
