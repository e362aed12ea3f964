import QtQuick
import Kit

// Announces a milestone over the balances, clear of the energy and of the buttons that the player is pressing.
Item {
    MouseArea {
        id: holder
        objectName: "m_holder"
        x: 6
        y: visible ? 2 : -height
        width: parent.width - 12
        height: 50
        visible: false

        Behavior on y { NumberAnimation { duration: 220; easing.type: Easing.OutBack } }

        Panel { anchors.fill: parent; color: Theme.mix(Theme.panel, Theme.gold, 0.16); border { color: Theme.gold; width: 2 } }
        Sprite { x: 8; y: 6; size: 38; sprite: "icons/milestone" }
        Label {
            objectName: "m_message"
            x: 54; width: parent.width - x - 10; height: parent.height
            size: 15
            bold: true
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
        }
    }
}
