import QtQuick
import Kit

Item {
    objectName: "disaster_milestone_item"
    width: parent?.cellWidth
    height: Math.max(76, lines.height + 20)

    Pressable {
        objectName: "m_button"
        anchors.fill: parent
        pressedScale: 0.98

        Panel { anchors.fill: parent; color: Theme.well }
        Sprite { objectName: "m_disaster_icon"; x: 10; anchors.verticalCenter: parent.verticalCenter; size: 56 }
        Stack {
            id: lines
            x: 76
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 78
            spacing: 5

            BodyText { objectName: "m_description"; size: 14; centered: false; lineHeight: 1 }
            ProgressBar { objectName: "m_progress_image"; labelName: "m_level"; height: 20 }
        }
        Stack {
            x: parent.width - 72
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            spacing: 2

            Sprite { anchors.horizontalCenter: parent.horizontalCenter; sprite: "ui/trophy"; size: 20; tint: Theme.gold }
            Heading { objectName: "m_current_unlocks"; size: 14 }
        }
        Sprite { x: parent.width - 22; anchors.verticalCenter: parent.verticalCenter; sprite: "ui/arrow_right"; size: 16; tint: Theme.muted }
    }
}
