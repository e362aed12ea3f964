import QtQuick
import Kit

Blocker {
    id: root

    property bool rewarded
    property real progress

    objectName: "ad_card"

    Rectangle { anchors.fill: parent; color: Theme.ground }
    Card {
        anchors.centerIn: parent
        width: parent.width - 2 * 24
        radius: Theme.windowRadius
        color: Theme.panel
        padding: 24
        spacing: Theme.margin

        Heading { textKey: "LOCAL_AD_TITLE"; size: Theme.titleSize }
        Item {
            width: parent.cellWidth
            height: 240

            Glow { sprite: "ui/rays"; size: 280; rotation: root.progress * 60 }
            Glow { size: 260 }
            Rectangle {
                anchors.centerIn: parent
                width: 132
                height: width
                radius: width / 2
                color: Theme.well
                border.color: Theme.accent
                border.width: 4

                Heading { objectName: "m_countdown"; anchors.fill: parent; size: 72 }
            }
        }
        ProgressBar { height: 14; fill: root.progress }
        BodyText { textKey: root.rewarded ? "LOCAL_AD_REWARD" : "LOCAL_AD_BREAK" }
        Caption { textKey: "LOCAL_AD_NOTE"; size: 14 }
        SecondaryButton { objectName: "m_close_button"; textKey: root.rewarded ? "LOCAL_AD_GIVE_UP" : "LOCAL_AD_SKIP" }
    }
}
