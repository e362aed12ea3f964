/*
 * Shows the popup, waits without a time limit for a connection, then hides it.
 */
#include "app/wait_internet_connection.h"

#include "app/internet_connection.h"

namespace velmora {

routine wait_internet_connection::show_and_wait_connection()
{
    co_await appear();
    co_await wait_until(internet_connection::valid);
    co_await disappear();
}

} // namespace velmora
