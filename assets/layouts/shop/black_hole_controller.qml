import QtQuick
import Kit

CentrePopup {
    objectName: "black_hole_controller"
    titleKey: "BLACK_HOLE_TITLE"
    hero: "icons/black_hole"
    heroSize: 132
    accent: Theme.darkEnergy

    BodyText { textKey: "BLACK_HOLE_MESSAGE"; color: Theme.muted }
    Card {
        ValueWithPower { objectName: "m_energy_x1"; icon: "icons/energy"; size: 22; color: Theme.energy }
        NumberLine { objectName: "m_energy_x1_2"; icon: "icons/energy"; size: 22; color: Theme.energy }
        PrimaryButton { objectName: "m_get_x1_button"; textKey: "COLLECT" }
    }
    Card {
        highlight: Theme.gold

        ValueWithPower { objectName: "m_energy_ad"; icon: "icons/energy"; size: 26 }
        NumberLine { objectName: "m_energy_ad_2"; icon: "icons/energy"; size: 26 }
        AdButton { objectName: "m_show_ad_button"; labelName: "m_ad_button_text" }
    }
}
