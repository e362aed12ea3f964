import QtQuick
import Kit

Pressable {
    objectName: "account_row"
    width: parent?.cellWidth
    height: 68
    pressedScale: 0.97

    Panel { anchors.fill: parent }
    Rectangle {
        x: 12
        y: 12
        width: 44
        height: 44
        radius: 22
        color: Theme.accent

        Heading { objectName: "m_initial"; anchors.fill: parent; size: 22; color: Theme.ink }
    }
    Label { objectName: "m_name"; x: 68; y: 13; size: Theme.headingSize; bold: true }
    Label { objectName: "m_email"; x: 68; y: 38; size: 14; color: Theme.muted }
    Sprite {
        x: parent.width - width - 14
        anchors.verticalCenter: parent.verticalCenter
        size: 20
        sprite: "ui/arrow_right"
        tint: Theme.muted
    }
}
