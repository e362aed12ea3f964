#pragma once

#include "engine/widgets.h"

namespace velmora {

// A handle to a cover that blocks all input while an online operation runs. A completion may keep a copy past the end
// of the scene: once the cover is gone, every operation does nothing.
class fence_controller {
public:
    static constexpr auto layout = "ui/fence_controller";

    fence_controller() = default;
    explicit fence_controller(engine::object const& root)
        : m_root(root)
        , m_message(root.child("m_message"))
        , m_error_message(root.child("m_error_message"))
    {
    }

    explicit operator bool() const { return static_cast<bool>(m_root); }
    void show(std::string_view localized_text) const { m_message.set(localized_text); }
    void set_error(std::string_view text) const { m_error_message.set(text); }
    void destroy() const { m_root.destroy(); }

private:
    engine::object m_root;
    engine::text m_message;
    engine::text m_error_message;
};

} // namespace velmora
