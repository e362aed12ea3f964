import QtQuick
import Kit

SlidingPanel {
    id: root
    objectName: "dark_energy_controller"
    titleKey: "MAIN_TAB_TIME_TRAVEL"
    icon: "icons/tab_time_travel"
    accent: Theme.darkEnergy
    infoMessage: "dark_energy"

    Item {
        anchors.fill: parent
        scale: Math.min(1, height / (dial.size + 8))

        Sprite { id: dial; anchors.centerIn: parent; size: 270; sprite: "ui/dial"; tint: root.accent; opacity: 0.7 }
        Hero { anchors.centerIn: parent; size: 140; sprite: "icons/dark_energy"; glow: root.accent }
        Sparks { anchors.centerIn: parent; count: travel.interactable ? 8 : 0; reach: dial.size * 0.6 }
    }

    footer: [
        Card {
            highlight: root.accent
            spacing: 2

            Caption { textKey: "TIME_TRAVEL_GAIN"; size: 15 }
            NumberLine { objectName: "m_dark_energy_result2"; icon: "icons/dark_energy"; size: 32 }
        },
        Card {
            sunken: true
            spacing: 2

            Caption { textKey: "TIME_TRAVEL_OWNED" }
            LiveAmount { source: "dark_energy"; color: root.accent }
        },
        Panel {
            height: Math.max(72, description.height + 20)

            IconLabel { objectName: "m_percentage"; x: 10; width: 112; height: parent.height; icon: "icons/dark_strength"; iconSize: 40; size: 26; color: Theme.affordable }
            BodyText { id: description; objectName: "m_desc"; x: 130; anchors.verticalCenter: parent.verticalCenter; width: parent.width - x - 12; size: 15; centered: false }
        },
        Item {
            width: parent.cellWidth
            height: 40

            Caption { anchors.verticalCenter: parent.verticalCenter; width: parent.width; visible: !tryLater.visible; textKey: "TIME_TRAVEL_PRICE"; size: 14 }
            Caption { id: tryLater; objectName: "m_try_later"; anchors.verticalCenter: parent.verticalCenter; width: parent.width; textKey: "TIME_TRAVEL_TRY_LATER"; size: 14; color: Theme.gold }
        },
        Item {
            width: parent.cellWidth
            height: 66

            PrimaryButton { id: travel; objectName: "m_reset_button"; width: parent.width; height: 60; size: 22; textKey: "TIME_TRAVEL_USE_STONE"; icon: "icons/time_stone" }
        }
    ]
}
