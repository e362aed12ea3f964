pragma ComponentBehavior: Bound

import QtQuick
import Kit

// Small pictures that spiral into a point, one after another, as `progress` goes from 0 to 1.
Item {
    id: root

    property var sprites: ["ui/sparkle"]
    property int count: 20
    property real reach: 380
    property real progress

    visible: progress > 0 && progress < 1

    Repeater {
        model: root.count

        Sprite {
            required property int index
            readonly property real fall: Math.max(0, Math.min(1, (root.progress - 0.45 * index / root.count) / 0.55))
            readonly property real angle: index * 2.4 + fall * fall * 3.5
            readonly property real distance: root.reach * (1 - fall)

            x: Math.cos(angle) * distance - size / 2
            y: Math.sin(angle) * distance - size / 2
            size: 32 + index % 2 * 12
            sprite: root.sprites[index % root.sprites.length]
            scale: 1 - 0.5 * fall
            opacity: Math.min(1, 2 * Math.sin(fall * Math.PI))
        }
    }
}
