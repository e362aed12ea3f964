import QtQuick
import Kit

CentrePopup {
    property bool dark

    objectName: "common_energy_congrats"
    titleKey: "GAINED_TITLE"
    hero: dark ? "icons/dark_energy" : "icons/energy"
    accent: dark ? Theme.darkEnergy : Theme.energy
    celebrate: true
    closable: false
    tapToContinue: true

    Card {
        sunken: true

        ValueWithPower { objectName: "m_energy"; icon: "icons/energy"; size: 28; color: Theme.energy }
        NumberLine { objectName: "m_energy2"; icon: "icons/energy"; size: 28; color: Theme.energy }
        ValueWithPower { objectName: "m_dark_energy"; icon: "icons/dark_energy"; size: 28; color: Theme.darkEnergy }
        NumberLine { objectName: "m_dark_energy2"; icon: "icons/dark_energy"; size: 28; color: Theme.darkEnergy }
    }
    BodyText { objectName: "m_lower_lable"; visible: text !== "" }
}
