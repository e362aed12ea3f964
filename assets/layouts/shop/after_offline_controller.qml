import QtQuick
import Kit

CentrePopup {
    objectName: "after_offline_controller"
    titleKey: "OFFLINE_TITLE"
    hero: "icons/offline"
    accent: Theme.energy
    celebrate: true

    BodyText { objectName: "m_time_offline"; color: Theme.muted }
    Card {
        sunken: true

        Caption { textKey: "OFFLINE_EARNED" }
        NumberLine { objectName: "m_energy_offline"; icon: "icons/energy"; size: 28; color: Theme.energy }
    }
    Card {
        objectName: "m_no_ads_energy_holder"
        highlight: Theme.gold

        IconLabel { icon: "icons/no_ads_pass"; iconSize: 28; textKey: "OFFLINE_DOUBLED_BY_PASS"; color: Theme.gold }
        NumberLine { objectName: "m_energy_no_ads"; icon: "icons/energy"; size: 28 }
    }
    Heading { objectName: "m_double_message_text"; textKey: "OFFLINE_DOUBLE" }
    AdButton {
        id: watch
        objectName: "m_watch_button"
        textKey: interactable ? "OFFLINE_DOUBLE_BUTTON" : ""
        icon: interactable ? "ui/video" : ""

        Heading { objectName: "m_watch_text"; width: watch.width; height: watch.height - 3; color: Theme.muted }
        Tag { x: watch.width - width - 10; y: -9; text: "x2"; size: 16; tone: Theme.affordable }
    }
    Caption { objectName: "m_available_ads" }
    PrimaryButton { objectName: "m_continue_button"; textKey: "CONTINUE" }
    PrimaryButton { objectName: "m_ok_no_ads_button"; textKey: "OK" }
    // Hidden for as long as an absence pays no crystals.
    IconLabel { objectName: "m_crystals_text"; icon: "inline/mind_crystal"; visible: false }
}
