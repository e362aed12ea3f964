import QtQuick
import Kit

// The card of the next milestone that all disasters reach together.
Item {
    width: parent?.cellWidth
    height: card.height

    Pressable {
        objectName: "m_button"
        anchors.fill: parent
        pressedScale: 0.98

        Card {
            id: card
            width: parent.width
            highlight: Theme.gold
            color: Theme.well
            spacing: 6

            Item {
                width: parent.cellWidth
                height: 30

                IconLabel { width: parent.width - 100; height: parent.height; icon: "icons/all_disasters"; iconSize: 30; textKey: "ACHIEVEMENTS_ALL_DISASTERS"; size: 17; centered: false }
                Tag { objectName: "m_unlocked"; x: arrow.x - width - 8; anchors.verticalCenter: parent.verticalCenter; size: Math.max(13, Theme.smallestSize) }
                Sprite { id: arrow; x: parent.width - width; anchors.verticalCenter: parent.verticalCenter; sprite: "ui/arrow_right"; size: 16; tint: Theme.muted }
            }
            BodyText { objectName: "m_goal_desc"; size: 15; centered: false; visible: text !== "" }
            Cells { objectName: "m_disasters"; columns: 10; spacing: 3 }
        }
    }
}
