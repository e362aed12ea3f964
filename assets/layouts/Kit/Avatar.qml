import QtQuick

// A picture in a sunken frame: the start of a row.
Rectangle {
    property alias sprite: picture.sprite
    property alias tint: picture.tint
    property alias grey: picture.grey
    property real size: 56
    property real inset: 4

    width: size
    height: size
    radius: Theme.radius - 2
    color: Theme.well

    Sprite { id: picture; anchors.centerIn: parent; size: parent.size - 2 * parent.inset }
}
