import QtQuick
import Kit

// A round button with a white glyph or a picture.
Pressable {
    id: root

    property alias icon: picture.sprite
    property alias iconSize: picture.size
    property alias color: disc.color
    property color tint: icon.startsWith("ui/") ? Theme.text : "white"

    pressedScale: 0.86

    Rectangle {
        id: disc
        anchors.fill: parent
        anchors.margins: 3
        radius: height / 2
        color: Theme.alpha(Theme.well, 0.7)
        border.color: Theme.line
    }
    Sprite {
        id: picture
        anchors.centerIn: parent
        size: Math.round(root.height * 0.23) * 2
        tint: root.tint
        opacity: root.interactable ? 1 : 0.35
    }
}
