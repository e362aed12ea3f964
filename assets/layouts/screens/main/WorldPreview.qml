import QtQuick
import Kit
import Engine

// A universe's picture with rounded corners, which are cut by a frame in the colour of the surface behind it.
Item {
    id: root

    property color surface: Theme.raised
    readonly property real aspect: 0.45

    width: parent?.cellWidth
    implicitHeight: Math.round(width * aspect)

    Item {
        anchors.fill: parent
        clip: true

        Sprite {
            objectName: "m_image"
            anchors.centerIn: parent
            width: Math.max(root.width, Math.ceil(root.height / root.aspect))
            height: Math.ceil(width * root.aspect)
            // Fixed, so that the picture is not drawn anew for each size it passes through while the window is laid out.
            sourceSize: Qt.size(500 * Stage.scale, 500 * root.aspect * Stage.scale)
            // Three large skies take longer to draw than a frame lasts: the window opens, and they follow.
            asynchronous: true
        }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        radius: Theme.radius
        color: "transparent"
        border.color: root.surface
        border.width: 5
    }
}
