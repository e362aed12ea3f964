/*
 * Shows one equivalent, whose bar and lock follow the saved world on each frame from the two
 * thresholds that fill stores.
 */
#include "screens/main/equivalent_item_controller.h"

#include "model/live.h"

namespace velmora {

void equivalent_item_controller::fill(balance_tables::equivalent const& equivalent, double previous_atoms)
{
    m_atoms_value = equivalent.get_atoms();
    m_previous_atoms_value = previous_atoms;
    m_icon.set(equivalent.icon);
    m_atoms->set_big_number(m_atoms_value);
    m_atoms2->set_big_number(m_atoms_value);
    m_name.set(equivalent.id);
    update();
}

void equivalent_item_controller::update() const
{
    auto const& world = live::world();
    // Having 50 atoms of 200 fills a quarter. The bar uses the present amount, while the lock uses
    // the maximum achieved.
    m_progress.set_fill(world.atoms >= m_atoms_value ? 1 : world.atoms / m_atoms_value);
    m_lock.set_active(world.maximum_atoms_achieved < m_previous_atoms_value);
}

} // namespace velmora
