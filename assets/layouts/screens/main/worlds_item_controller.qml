import QtQuick
import Kit

Card {
    id: root

    property bool unlocked
    property bool affordable
    readonly property real room: Math.floor(((parent?.viewHeight ?? 600) - 20) / 2) // Two rows fill the list.

    component Price: IconLabel {
        size: Theme.bodySize
        centered: false
    }
    component UnlockButton: PriceButton {
        implicitHeight: Theme.buttonHeight
        textKey: "WORLDS_UNLOCK"
        icon: "ui/lock"
        iconTint: textColor
    }

    objectName: "worlds_item_controller"
    padding: 10

    WorldPreview {
        height: Math.min(260, root.room - Theme.buttonHeight - 28)

        Rectangle {
            x: 1
            y: parent.height - height - 10
            width: description.implicitWidth + 22
            height: 26
            color: Theme.alpha(Theme.ground, 0.8)

            Label { id: description; objectName: "m_description"; anchors.centerIn: parent; size: 14 }
        }
    }
    Item {
        width: parent.cellWidth
        height: Theme.buttonHeight

        Stack {
            x: 4
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - buttons.width - 14
            spacing: 2

            Label { objectName: "m_title"; size: 22; bold: true }
            Price { objectName: "m_energy_price"; icon: "icons/energy"; color: root.unlocked ? Theme.muted : Theme.energy }
            Price { objectName: "m_power_crystals_price"; icon: "inline/power_crystal"; color: root.unlocked ? Theme.muted : Theme.powerCrystal }
        }
        Stack {
            id: buttons
            anchors.right: parent.right
            width: 150

            PrimaryButton { objectName: "m_open_button"; textKey: "WORLDS_OPEN"; icon: "ui/play" }
            UnlockButton { objectName: "m_buy_with_energy_button"; affordable: root.affordable }
            UnlockButton { objectName: "m_buy_with_power_crystals_button"; affordable: root.affordable }
        }
    }
}
