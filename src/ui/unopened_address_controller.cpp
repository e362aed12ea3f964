/*
 * Tries to open an address and, if the device reports failure, shows a popup with the readable
 * form of it to copy.
 */
#include "ui/unopened_address_controller.h"

#include "common/clipboard_extension.h"
#include "common/routine_runner.h"
#include "engine/device.h"

namespace velmora {

routine unopened_address_controller::show(std::string address)
{
    // Drops the bindings of an earlier showing, so it has to come before the new ones are made.
    begin_showing();
    auto const shown = readable(address);
    m_address.set(shown);
    m_copied.set_active(false);
    bind_close();
    // The text is captured by value, because this routine ends once the window is up and the tap
    // comes later.
    bind_click(m_copy_address, [this, shown] {
        clipboard_extension::copy_to_clipboard(shown);
        m_copied.set_active(true);
    });
    bind_guarded(m_ok_button, [this] { close(); });
    co_await open();
}

std::string unopened_address_controller::readable(std::string const& address)
{
    constexpr std::string_view mail = "mailto:";
    if (!address.starts_with(mail))
        return address;
    // For "mailto:name?subject=x" the question mark is at 11 and the prefix is 7 long, so 4
    // characters remain: "name". Without a question mark the count is huge and substr takes the
    // whole rest.
    return address.substr(mail.size(), address.find('?') - mail.size());
}

void link_opener::open(std::string const& address) const
{
    if (!engine::device::open_url(address))
        routine_runner::execute(m_notice->show(address));
}

} // namespace velmora
