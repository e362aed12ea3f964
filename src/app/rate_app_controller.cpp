/*
 * Shows the rating popup until it is closed; pressing the rate button clears show_rate_app, closes
 * the popup, logs the press and opens the store's review page.
 */
#include "app/rate_app_controller.h"

#include "app/analytics.h"
#include "app/application.h"
#include "model/save/save_data.h"

namespace velmora {

routine rate_app_controller::show_and_wait()
{
    begin_showing();
    co_await appear();
    // Both buttons are bound only once the popup has appeared.
    bind_close_button();
    bind_click(m_rate_button, [this] { on_rate(); });
    co_await wait_until_closed();
    co_await disappear();
}

void rate_app_controller::on_rate()
{
    application::instance().data->common.show_rate_app = false;
    close();
    analytics::log_event("rate_app_pressed");
    m_links.open(application::get_store_write_review_url());
}

} // namespace velmora
