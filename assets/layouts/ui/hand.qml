import QtQuick
import Kit
import Engine

// A point: the fingertip rests on its position.
Item {
    id: root

    property real beat

    objectName: "hand"
    opacity: 0
    // Near the bottom of the screen the hand comes from above, where there is room for it.
    rotation: y > (parent?.height ?? 0) - 110 ? 160 : -20

    NumberAnimation on beat {
        running: root.visible && Stage.focused
        from: 0
        to: 1
        duration: 1000
        loops: Animation.Infinite
    }

    Rectangle {
        anchors.centerIn: parent
        width: 20 + 56 * root.beat
        height: width
        radius: width / 2
        color: "transparent"
        border.color: Theme.gold
        border.width: 4
        opacity: 1 - root.beat
    }
    Sprite { x: -size / 2; y: 4 + 16 * Math.sin(root.beat * Math.PI); size: 76; sprite: "icons/hand" }
}
