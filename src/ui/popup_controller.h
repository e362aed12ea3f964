#pragma once

#include "engine/signal.h"
#include "ui/centre_popup.h"

#include <memory>

namespace velmora {

// A popup that needs nothing from its caller: it binds its own buttons and closes itself.
class popup_controller : public centre_popup {
public:
    using centre_popup::centre_popup;

    virtual routine show(action on_shown = {});
    // What the player's close and every other caller run; a subclass overrides the one with a callback.
    routine hide() final { return hide(action{}); }

    // The player closed it with the close button or the backdrop. Dropping the connection removes the handler.
    engine::connection on_popup_closed_by_user(action handler) { return m_closed_by_user->connect(std::move(handler)); }

    // Whether the close button and the backdrop close it.
    bool m_self_exit = true;

protected:
    virtual void subscribe() {}
    // Forgets every handler of the player's close, leaves, and calls `on_hidden` in the step that put the popup away:
    // a routine that the popup ran itself would not be resumed after that.
    virtual routine hide(action on_hidden);

private:
    // A handler may replace the signal, which must outlive the call.
    void raise_closed_by_user() const { std::shared_ptr(m_closed_by_user)->send(); }

    // Replaced to remove every handler at once; the connections of the old one then do nothing.
    std::shared_ptr<engine::signal<>> m_closed_by_user = std::make_shared<engine::signal<>>();
    engine::connection m_hide_when_closed;
};

} // namespace velmora
