import QtQuick
import Kit

// A universe's picture with rounded corners, which are cut by a frame in the colour of the surface behind it.
Item {
    id: root

    property color surface: Theme.raised

    width: parent?.cellWidth
    implicitHeight: Math.round(width * 0.45)

    Sprite { objectName: "m_image"; width: root.width; height: root.height; fillMode: Image.Stretch }
    Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        radius: Theme.radius
        color: "transparent"
        border.color: root.surface
        border.width: 5
    }
}
