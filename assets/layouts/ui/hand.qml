import QtQuick
import Kit
import Engine

// A point: the fingertip rests on its position, and the hand lies to the `side` of it that the code chose: "below",
// or "right" or "left" of it, pointing across, where a target near the bottom leaves no room below.
Item {
    id: root

    property real beat
    property string side: "below"

    objectName: "hand"
    opacity: 0
    rotation: side === "right" ? -80 : side === "left" ? 80 : -20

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
    Sprite { readonly property bool floating: true; x: -size / 2; y: 4 + 16 * Math.sin(root.beat * Math.PI); size: 76; sprite: "icons/hand" }
}
