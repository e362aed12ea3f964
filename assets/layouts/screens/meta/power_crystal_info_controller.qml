import QtQuick
import Kit

CentrePopup {
    objectName: "power_crystal_info_controller"
    titleKey: "INFO_POWER_CRYSTALS_TITLE"
    hero: "inline/power_crystal"
    accent: Theme.powerCrystal

    Fact { icon: "icons/concentrator"; textKey: "INFO_POWER_CRYSTALS_SOURCE" }
    Fact { icon: "icons/tab_upgrades"; textKey: "INFO_POWER_CRYSTALS_USE" }
    Cells {
        SecondaryButton { objectName: "m_open_gec_button"; textKey: "INFO_CREATE" }
        PrimaryButton { objectName: "m_use_button"; textKey: "INFO_USE" }
    }
}
