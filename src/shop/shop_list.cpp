/*
 * Fills a shop screen with its headings and crystal tiles. Rows go through add, which parents them
 * to the screen and records them in one list, so a single clear removes them together. The crystal
 * tiles come from one table, whose order sets their pictures and their place in the sections.
 */
#include "shop/shop_list.h"

#include "common/localization.h"

#include <array>

namespace velmora {

namespace {

struct crystal_product {
    std::string_view name;
    bool best_value = false;
    bool popular = false;
};

// A product's place is also the size of its picture.
constexpr std::array<crystal_product, 6> crystal_products{{
    {.name = "xsmall_crystals_amount"},
    {.name = "small_crystals_amount"},
    {.name = "medium_crystals_amount", .popular = true},
    {.name = "large_crystals_amount"},
    {.name = "xlarge_crystals_amount"},
    {.name = "xxlarge_crystals_amount", .best_value = true},
}};

constexpr int tiles_per_section = 3;

} // namespace

engine::ref<new_shop_separator> shop_list::add_separator(std::string_view name_key)
{
    auto separator = add<new_shop_separator>();
    separator->m_name.set(localization::localize(name_key));
    return separator;
}

void shop_list::add_crystal_products(subscriptions& bag, bool with_xsmall, store_products::buy_action const& on_buy)
{
    int const first = with_xsmall ? 0 : 1;
    engine::ref<new_shop_group> section;
    for (int size = first; size < std::ssize(crystal_products); ++size) {
        // Counting from first keeps the leading section full: sizes 1 to 5 split into 1, 2, 3 and
        // 4, 5. The first pass also meets the condition, so section is set before it is used.
        if ((size - first) % tiles_per_section == 0)
            section = add_group();
        auto const& product = crystal_products.at(size);
        section->add_item(bag, store_products::id_of(product.name), new_shop_group::item_type::crystal,
            store_products::crystals_picture(size), product.best_value, product.popular, on_buy);
    }
}

} // namespace velmora
