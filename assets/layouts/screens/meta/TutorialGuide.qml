import QtQuick
import Kit
import Engine

// The little atom who shows a new player round. It floats on the spot.
Item {
    id: root

    property alias size: picture.size
    property real phase

    width: size
    height: size

    NumberAnimation on phase {
        running: root.visible && Stage.focused
        from: 0
        to: 2 * Math.PI
        duration: 2400
        loops: Animation.Infinite
    }

    Sprite { id: picture; y: size * 0.04 * Math.sin(root.phase); sprite: "icons/guide" }
}
