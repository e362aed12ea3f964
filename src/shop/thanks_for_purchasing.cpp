/*
 * Opens the popup with the purchase sound and runs on_ready only after the touch that closes it.
 */
#include "shop/thanks_for_purchasing.h"

#include "ui/sounder2.h"

namespace velmora {

routine thanks_for_purchasing::show_and_wait(action on_ready)
{
    begin_showing();
    sounder2::instance().play(sounder2::instance().m_store_buy);
    co_await open_until_touched();
    on_ready();
}

} // namespace velmora
