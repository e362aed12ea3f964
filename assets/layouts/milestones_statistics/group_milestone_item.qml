import QtQuick
import Kit

Rectangle {
    objectName: "group_milestone_item"
    width: parent?.cellWidth ?? 0
    height: width + 4
    radius: 8
    color: Theme.raised

    Sprite { objectName: "m_disaster_icon"; anchors.centerIn: parent; size: 32 }
    Rectangle { objectName: "m_not_reached"; anchors.fill: parent; radius: parent.radius; color: Theme.alpha(Theme.well, 0.55) }
    Rectangle {
        objectName: "m_reached"
        x: parent.width - width + 1
        y: parent.height - height + 3
        width: 16
        height: 16
        radius: 8
        color: Theme.affordable

        Sprite { anchors.centerIn: parent; sprite: "ui/check"; size: 12; tint: Theme.ink }
    }
}
