import QtQuick
import Kit

SlidingPanel {
    objectName: "upgrades_controller"
    titleKey: "MAIN_TAB_UPGRADES"
    icon: "icons/tab_upgrades"

    header: TabBar {
        CurrencyTab {
            objectName: "m_tab_button_energy"
            page: energyPage
            textKey: "UPGRADES_TAB_ENERGY"
            icon: "icons/energy"
            accent: Theme.energy
            changesName: "upgrades_energy"
        }
        CurrencyTab {
            objectName: "m_tab_button_dark_energy"
            page: darkEnergyPage
            textKey: "UPGRADES_TAB_DARK_ENERGY"
            icon: "icons/dark_energy"
            accent: Theme.darkEnergy
            changesName: "upgrades_dark_energy"
        }
        CurrencyTab {
            objectName: "m_tab_button_crystals"
            page: crystalsPage
            textKey: "UPGRADES_TAB_CRYSTALS"
            icon: "inline/reality_crystal"
            accent: Theme.realityCrystal
            changesName: "upgrades_crystals"
        }
    }

    OfferPage {
        id: energyPage
        objectName: "m_energy_list"
        currency: "energy"
        hintKey: "UPGRADES_ENERGY_HINT"
        soldOutKey: "UPGRADES_SOLD_OUT"

        FastActivateRow { objectName: "m_energy_fast_activate"; descriptionKey: "UPGRADES_BUY_ALL_ENERGY" }
    }
    OfferPage {
        id: darkEnergyPage
        objectName: "m_dark_energy_list"
        currency: "dark_energy"
        hintKey: "UPGRADES_DARK_ENERGY_HINT"
        soldOutKey: "UPGRADES_SOLD_OUT"

        FastActivateRow { objectName: "m_dark_energy_fast_activate"; descriptionKey: "UPGRADES_BUY_ALL_DARK_ENERGY" }
    }
    Item { id: crystalsPage; objectName: "m_crystals_page"; anchors.fill: parent; visible: false }
}
