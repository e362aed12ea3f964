#pragma once

#include "common/routine_runner.h"
#include "common/subscriptions.h"
#include "engine/widgets.h"

// Adds to the bag a binding that calls `connect` whenever it starts and drops the connection whenever it stops.
void bind_connection(subscriptions& bag, std::function<engine::connection()> connect);

namespace button_extensions {

void on_click(engine::button const& button, subscriptions& bag, std::function<void()> action);
// For as long as the button lives.
void listen(engine::button const& button, std::function<void()> action);

} // namespace button_extensions

namespace input_field_extensions {

void on_value_changed(
    engine::input_field const& input_filed, subscriptions& bag, std::function<void(std::string const&)> action);

} // namespace input_field_extensions

// Waits for one click, counted from its construction. A routine that waits on a destroyed button ends.
class [[nodiscard]] wait_button : public engine::wait_object {
public:
    explicit wait_button(engine::button button);

    bool keep_waiting() override;
    bool is_abandoned() const override { return !m_button; }
    // Ends the wait without a click.
    void stop();

private:
    engine::button m_button;
    std::shared_ptr<bool> m_keep_waiting = std::make_shared<bool>(true);
    engine::connection m_listener;
};
