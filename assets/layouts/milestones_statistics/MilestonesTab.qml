import QtQuick
import Kit

// The progress over all milestones, the card of the shared one, and a row for each disaster.
Item {
    Stack {
        id: summary

        Item {
            width: parent.width
            height: 24

            Label { id: caption; x: 4; height: parent.height; textKey: "ACHIEVEMENTS_REACHED"; size: 14; color: Theme.muted }
            ProgressBar {
                objectName: "m_progress_bar"
                x: caption.width + 14
                width: parent.width - x
                height: parent.height
                tint: Theme.gold
                labelName: "m_current_progress"
            }
        }
        GroupMilestone { objectName: "m_group_milestone" }
    }
    ScrollList { objectName: "m_items"; anchors.fill: parent; anchors.topMargin: summary.height + 8 }
    Stack {
        objectName: "m_all_reached"
        anchors.verticalCenter: parent.verticalCenter
        padding: 24
        spacing: 18

        Hero { sprite: "icons/tab_achievements"; size: 140; glow: Theme.gold; celebrate: true }
        BodyText { textKey: "ACHIEVEMENTS_ALL_REACHED"; size: 20; bold: true }
    }
}
