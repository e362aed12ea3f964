import QtQuick
import Kit

// A picture in a sunken frame: the start of a row.
Rectangle {
    property alias sprite: picture.sprite
    property alias tint: picture.tint
    property alias grey: picture.grey
    property real size: 56
    // Off for a portrait, which has a rim of its own.
    property bool framed: true

    width: size
    height: size
    radius: Theme.radius - 2
    color: framed ? Theme.well : "transparent"

    Sprite { id: picture; anchors.centerIn: parent; size: parent.size - (parent.framed ? 8 : 0) }
}
