/*
 * Connects handlers to widget events and ties them to the life of a bag, a button or a waiting
 * object. Handlers bound to a bag are connected anew at each start and fall silent once the bag is
 * gone. Waiting for a click works through a shared flag that the handler lowers and the routine
 * polls.
 */
#include "common/ui_bindings.h"

namespace {

// A click is delivered from a snapshot, so it can still reach a handler whose owner an earlier one destroyed.
template <typename Action>
auto while_bag_lives(subscriptions const& bag, Action action)
{
    // Holds only the weak token, so the handler neither keeps the bag's lifetime going nor touches
    // a bag that no longer exists.
    return [life = bag.lifetime(), action = std::move(action)](auto const&... arguments) {
        if (!life.expired())
            action(arguments...);
    };
}

} // namespace

void bind_connection(subscriptions& bag, std::function<engine::connection()> connect)
{
    // Start and stop are separate actions that need the same connection, hence the shared holder.
    auto const held = std::make_shared<engine::connection>();
    bag.add(subscription([held, connect = std::move(connect)] { *held = connect(); }, [held] { *held = {}; }));
}

void button_extensions::on_click(engine::button const& button, subscriptions& bag, std::function<void()> action)
{
    bind_connection(
        bag, [button, action = while_bag_lives(bag, std::move(action))] { return button.on_click(action); });
}

void button_extensions::listen(engine::button const& button, std::function<void()> action)
{
    // No bag ends this one, so whatever the action captures must stay valid as long as the button
    // does.
    button.on_click(std::move(action)).keep();
}

void input_field_extensions::on_value_changed(
    engine::input_field const& input_filed, subscriptions& bag, std::function<void(std::string const&)> action)
{
    bind_connection(bag,
        [input_filed, action = while_bag_lives(bag, std::move(action))] { return input_filed.on_changed(action); });
}

// The handler captures the flag rather than `this`. The listener's initializer uses the button and
// the flag, so both must stay declared before it.
wait_button::wait_button(engine::button button)
    : m_button(std::move(button))
    , m_listener(m_button.on_click([keep_waiting = m_keep_waiting] { *keep_waiting = false; }))
{
}

bool wait_button::keep_waiting()
{
    // The click itself only lowers the flag; the connection is dropped at the next poll, outside
    // the handler's own call.
    if (!*m_keep_waiting)
        m_listener = {};
    return *m_keep_waiting;
}

void wait_button::stop()
{
    *m_keep_waiting = false;
    m_listener = {};
}
