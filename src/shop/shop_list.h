#pragma once

#include "common/helpers_scene.h"
#include "engine/component.h"
#include "shop/new_shop_group.h"

namespace velmora {

// The heading of a section.
class new_shop_separator : public engine::component {
public:
    static constexpr std::string_view layout = "shop/new_shop_separator";
    using component::component;

    engine::text m_name = root();
};

// The headings, sections and single tiles that a shop screen makes anew at each opening, in the order of their making.
class shop_list {
public:
    explicit shop_list(engine::object parent)
        : m_parent(std::move(parent))
    {
    }

    void clear() { m_items.delete_objects_and_clear(); }

    template <typename Row>
    engine::ref<Row> add()
    {
        auto row = engine::instantiate<Row>(m_parent);
        m_items.add(row->root());
        return row;
    }

    engine::ref<new_shop_group> add_group() { return add<new_shop_group>(); }
    engine::ref<new_shop_separator> add_separator(std::string_view name_key);
    // The mind crystals that are sold for money, smallest first, three to a section.
    void add_crystal_products(subscriptions& bag, bool with_xsmall, store_products::buy_action const& on_buy);

private:
    engine::object m_parent;
    helpers::game_object_list m_items;
};

} // namespace velmora
