import QtQuick
import Kit

CentrePopup {
    objectName: "energy_info_controller"
    titleKey: "INFO_ENERGY_TITLE"
    hero: "icons/energy"
    accent: Theme.energy

    Fact { icon: "icons/atom"; textKey: "INFO_ENERGY_SOURCE" }
    Fact { icon: "icons/tab_upgrades"; textKey: "INFO_ENERGY_USE" }
    Fact { icon: "icons/tab_villains"; textKey: "INFO_ENERGY_VILLAINS" }
    Fact { icon: "icons/tab_time_travel"; textKey: "INFO_ENERGY_TRAVEL" }
}
