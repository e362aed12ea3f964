import QtQuick
import Kit

// A crystal balance that leads to where more are had.
Pressable {
    id: root

    property alias source: balance.source
    property color tone

    width: parent?.cellWidth
    implicitHeight: 48
    pressedScale: 0.97

    Panel { anchors.fill: parent; color: Theme.well; border.color: Theme.mix(Theme.line, root.tone, 0.4) }
    GlobalValue { id: balance; x: 10; width: plus.x - 2 * x; height: parent.height; size: 20 }
    Item {
        id: plus
        x: parent.width - width - 6
        y: 6
        width: 40
        height: 37

        ButtonFace { tone: Theme.high }
        Sprite { x: 11; y: 8; size: 18; sprite: "ui/plus" }
    }
}
