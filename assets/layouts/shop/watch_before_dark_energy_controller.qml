import QtQuick
import Kit

CentrePopup {
    id: root

    property bool hasPass

    objectName: "watch_before_dark_energy_controller"
    titleKey: "TRAVEL_BONUS_TITLE"
    hero: "icons/dark_energy"
    accent: Theme.darkEnergy
    celebrate: true

    BodyText { objectName: "m_lable_text" }
    Card {
        sunken: true

        ValueWithPower { objectName: "m_dark_energy_result"; icon: "icons/dark_energy"; size: 28; color: Theme.darkEnergy }
        NumberLine { objectName: "m_dark_energy_result2"; icon: "icons/dark_energy"; size: 28; color: Theme.darkEnergy }
    }
    AdButton {
        objectName: "m_watch_button"
        labelName: "m_watch_button_text"
        icon: root.hasPass ? "" : "ui/video"
        tone: root.hasPass ? Theme.affordable : Theme.gold
    }
    Caption { objectName: "m_available_ads" }
    SecondaryButton { objectName: "m_skip_button"; textKey: "TRAVEL_WITHOUT_BONUS" }
}
