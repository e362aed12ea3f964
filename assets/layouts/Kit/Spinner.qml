import QtQuick
import Kit
import Engine

// Shows that the game is waiting for something.
Sprite {
    id: root

    sprite: "ui/spinner"
    tint: Theme.accent
    mirror: true

    NumberAnimation on rotation {
        running: root.visible && Stage.focused
        from: 0
        to: -360
        duration: 900
        loops: Animation.Infinite
    }
}
