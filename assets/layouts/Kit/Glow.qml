import QtQuick
import Kit

// A soft light behind the middle of its parent.
Sprite {
    anchors.centerIn: parent
    size: parent.width * 1.8
    sprite: "ui/glow"
    tint: Theme.accent
    opacity: 0.55
}
