import QtQuick
import Kit

CentrePopup {
    objectName: "reality_crystal_info_controller"
    titleKey: "INFO_REALITY_CRYSTALS_TITLE"
    hero: "inline/reality_crystal"
    accent: Theme.realityCrystal

    Fact { icon: "icons/tab_universes"; textKey: "INFO_REALITY_CRYSTALS_SOURCE" }
    Fact { icon: "icons/tab_upgrades"; textKey: "INFO_REALITY_CRYSTALS_USE" }
    Cells {
        SecondaryButton { objectName: "m_create_crystals_button"; textKey: "MAIN_TAB_UNIVERSES" }
        PrimaryButton { objectName: "m_use_button"; textKey: "INFO_USE" }
    }
}
