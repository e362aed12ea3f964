/*
 * Declares a text widget that the refreshing base class drives: each refresh() writes get_text()
 * into the text on its own root object.
 */
#pragma once

#include "engine/widgets.h"
#include "screens/widgets/refreshing_widget.h"

namespace velmora {

// Keeps a GlobalValue showing the balance named by its `source`.
class global_value_text_controller : public refreshing_widget {
public:
    enum class type { unknown, mind_crystals, power_crystals, reality_crystals, permanent_multiplier, accelerators };

    explicit global_value_text_controller(engine::object const& root);

    std::string get_text(bool add_sprites) const;

private:
    void refresh() override { m_text.set(get_text(m_add_sprites)); }

    type m_type;
    engine::text m_text = root();
    // Read once at construction, so a later change of the property has no effect.
    bool m_add_sprites = root().get_bool("sprites");
};

} // namespace velmora
