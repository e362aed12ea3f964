pragma ComponentBehavior: Bound

import QtQuick
import Kit

// A luminous clock whose minute hand has made `turns` rounds since noon.
Item {
    id: root

    property real size: 300
    property real turns
    property color tint: Theme.accent

    component Hand: Rectangle {
        x: (parent.width - width) / 2
        y: parent.height / 2 - height
        radius: width / 2
        transformOrigin: Item.Bottom
        color: Theme.text
        antialiasing: true
    }

    width: size
    height: size

    Glow { tint: root.tint; opacity: 0.9 }
    Sprite { size: root.size; sprite: "ui/dial"; tint: root.tint }
    Repeater {
        model: 4

        // The minute hand and its after-images.
        Hand {
            required property int index

            width: 6
            height: root.size * 0.36
            rotation: 360 * root.turns - index * Math.max(-10, Math.min(10, root.turns * 6))
            opacity: index ? 0.45 / index : 1
        }
    }
    Hand { width: 10; height: root.size * 0.23; rotation: 30 * root.turns + 60 }
    Rectangle { anchors.centerIn: parent; width: 22; height: 22; radius: 11; color: root.tint; border.color: Theme.text; border.width: 3 }
}
