import QtQuick
import Kit

// Announces a milestone over the balances, clear of the energy and of the buttons that the player is pressing.
Item {
    MouseArea {
        id: holder
        objectName: "m_holder"
        x: 6
        y: visible ? 2 : -height
        // Over the whole row of balances, and clear of the menu button beside them and of the energy under them.
        width: parent.width - 60
        height: 46
        visible: false

        Behavior on y { NumberAnimation { duration: 220; easing.type: Easing.OutBack } }

        Panel { anchors.fill: parent; color: Theme.mix(Theme.panel, Theme.gold, 0.16); border { color: Theme.gold; width: 2 } }
        Sprite { x: 7; y: 6; size: 34; sprite: "icons/milestone" }
        Label {
            objectName: "m_message"
            x: 48; width: parent.width - x - 8; height: parent.height
            size: 15
            bold: true
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
        }
    }
}
