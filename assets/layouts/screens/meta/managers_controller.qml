import QtQuick
import Kit
import "../main"

SlidingPanel {
    objectName: "managers_controller"
    titleKey: "MAIN_TAB_VILLAINS"
    icon: "icons/tab_villains"

    header: TabBar {
        CurrencyTab {
            objectName: "m_tab_button_energy_villains"
            page: energyPage
            textKey: "UPGRADES_TAB_ENERGY"
            icon: "icons/energy"
            accent: Theme.energy
            changesName: "villains_energy"
        }
        CurrencyTab {
            objectName: "m_tab_button_dark_energy_villains"
            page: darkEnergyPage
            textKey: "UPGRADES_TAB_DARK_ENERGY"
            icon: "icons/dark_energy"
            accent: Theme.darkEnergy
            changesName: "villains_dark_energy"
        }
    }

    OfferPage {
        id: energyPage
        objectName: "m_energy_list"
        currency: "energy"
        hiring: true
        hintKey: "MANAGERS_ENERGY_HINT"
        soldOutKey: "MANAGERS_SOLD_OUT"
    }
    OfferPage {
        id: darkEnergyPage
        objectName: "m_dark_energy_list"
        currency: "dark_energy"
        hiring: true
        hintKey: "UPGRADES_DARK_ENERGY_HINT"
        soldOutKey: "MANAGERS_SOLD_OUT"
    }
}
