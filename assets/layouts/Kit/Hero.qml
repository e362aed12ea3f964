import QtQuick
import Kit
import Engine

// The large picture of a popup or an offer, lit from behind. A celebration adds turning rays and sparks.
Item {
    id: root

    property alias sprite: picture.sprite
    property alias tint: picture.tint
    property alias iconName: picture.objectName
    property real size: 112
    property color glow: Theme.accent
    property bool celebrate
    // Draws its pictures on a worker thread, as a screen does that is seldom seen before it is gone.
    property bool asynchronous

    width: parent?.cellWidth
    implicitWidth: size
    implicitHeight: size

    Glow {
        sprite: root.celebrate ? "ui/rays" : ""
        size: root.size * 2.3
        tint: root.glow
        asynchronous: root.asynchronous || !visible

        NumberAnimation on rotation {
            running: root.celebrate && root.visible && Stage.focused
            from: 0
            to: 360
            duration: 30000
            loops: Animation.Infinite
        }
    }
    Glow { size: root.size * 1.9; tint: root.glow; asynchronous: root.asynchronous || !visible }
    // It stands out of its window, so nothing else may lie under it.
    Sprite {
        id: picture
        readonly property bool floating: true
        anchors.centerIn: parent
        size: root.size
        asynchronous: root.asynchronous || !visible
    }
    Sparks { anchors.centerIn: parent; count: root.celebrate ? 8 : 0; reach: root.size }
}
