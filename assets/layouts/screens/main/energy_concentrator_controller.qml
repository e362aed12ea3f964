import QtQuick
import Kit

CentrePopup {
    objectName: "energy_concentrator_controller"
    titleKey: "CONCENTRATOR_TITLE"
    hero: "icons/concentrator"
    heroSize: 128
    accent: Theme.powerCrystal

    Caption { textKey: "CONCENTRATOR_TEXT"; size: 15 }
    Card {
        highlight: Theme.powerCrystal
        color: Theme.raised

        Item {
            width: parent.cellWidth
            height: 64

            IconButton { objectName: "m_decrease_button"; width: 64; height: 64; icon: "ui/arrow_left" }
            IconLabel {
                x: 70
                width: parent.width - 2 * x
                height: parent.height
                labelName: "m_power_crystals_to_create"
                icon: "inline/power_crystal"
                size: 44
            }
            IconButton { objectName: "m_increase_button"; x: parent.width - width; width: 64; height: 64; icon: "ui/arrow_right" }
        }
    }
    Card {
        sunken: true
        spacing: 6

        Caption { textKey: "CONCENTRATOR_PRICE" }
        Heading { objectName: "m_energy_to_spend"; height: 28; size: 20 }
        Divider {}
        Caption { textKey: "CRYSTALS_OWNED" }
        LiveAmount { size: Theme.bodySize }
        GlobalValue { source: "power_crystals"; size: Theme.bodySize }
    }
    PrimaryButton { objectName: "m_create_power_crystals_button"; textKey: "CONCENTRATOR_CREATE" }
}
