pragma ComponentBehavior: Bound

import QtQuick

// Stars that rush past as `travel` grows, or back into the distance as it shrinks. `speed` (0 to 1) stretches them.
Item {
    id: root

    property real travel
    property real speed: 1
    property color tint: Theme.accent

    Repeater {
        model: 48

        Item {
            id: ray

            required property int index
            readonly property real phase: root.travel * (1 + index % 3 * 0.25) + index * index * 0.137
            readonly property real nearness: phase - Math.floor(phase)

            rotation: index * 137.5

            Rectangle {
                x: 70 + 480 * ray.nearness * ray.nearness
                width: 3 + 170 * root.speed * ray.nearness
                height: 2 + ray.index % 2
                color: ray.index % 3 ? root.tint : Theme.text
                opacity: ray.nearness
                antialiasing: true
            }
        }
    }
}
