pragma ComponentBehavior: Bound

import QtQuick
import Kit

// A flash and shock waves, out of which a picture springs as `progress` goes from 0 to 1.
Item {
    id: root

    property alias sprite: picture.sprite
    property color tint: Theme.accent
    property real progress

    // Rises quickly from 0 and settles at 1 between two values of `progress`.
    function settle(from: real, to: real): real {
        return 1 - Math.pow(1 - Math.max(0, Math.min(1, (progress - from) / (to - from))), 3)
    }

    visible: progress > 0

    Glow { sprite: "ui/rays"; size: 560; tint: root.tint; opacity: 0.9; scale: root.settle(0, 0.5); rotation: 40 * root.progress }
    Glow { size: 440; tint: root.tint; opacity: 0.9 }
    Repeater {
        model: 3

        Rectangle {
            required property int index
            readonly property real spread: root.settle(index * 0.1, 0.7 + index * 0.1)

            anchors.centerIn: parent
            width: 900 * spread
            height: width
            radius: width / 2
            color: "transparent"
            border.color: index ? root.tint : Theme.text
            border.width: 10 - 3 * index
            opacity: 1 - spread
        }
    }
    Sparks { count: 24; reach: 300; looping: false; progress: root.settle(0, 1.6) }
    Sprite {
        id: picture
        anchors.centerIn: parent
        size: 200
        scale: root.settle(0, 0.3) + 0.2 * Math.sin(root.settle(0, 0.7) * Math.PI)
    }
    Glow { size: 128; tint: "white"; scale: 10; opacity: 1 - root.settle(0, 0.3) }
}
