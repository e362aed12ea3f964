pragma ComponentBehavior: Bound

import QtQuick
import Kit
import Engine

// Sparkles that fly out from a point: for ever, or once as `progress` is taken from 0 to 1 with `looping` off.
Item {
    id: root

    property int count: 8
    property real reach: 90
    property color tint: Theme.gold
    property bool looping: true
    property real progress

    NumberAnimation on progress {
        running: root.looping && root.count > 0 && root.visible && Stage.focused
        from: 0
        to: 1
        duration: 2400
        loops: Animation.Infinite
    }

    Repeater {
        model: root.count

        Sprite {
            required property int index
            // Sparks fly over whatever is near by design.
            readonly property bool ornament: true
            // The golden angle spreads any number of sparks evenly without looking regular.
            readonly property real angle: index * 2.4
            readonly property real age: root.looping ? (root.progress + index / root.count) % 1 : root.progress
            readonly property real distance: root.reach * (0.35 + 0.65 * age) * (1 - index % 3 * 0.12)

            x: Math.cos(angle) * distance - size / 2
            y: Math.sin(angle) * distance - size / 2
            size: 12 + index % 3 * 4
            sprite: "ui/sparkle"
            tint: root.tint
            opacity: Math.sin(age * Math.PI)
        }
    }
}
