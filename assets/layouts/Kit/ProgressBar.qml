import QtQuick

// A bar that is filled from 0 to 1, with an optional text across it.
Rectangle {
    id: root

    property real fill
    property color tint: Theme.accent
    property alias text: label.text
    property alias labelName: label.objectName
    property alias font: label.font

    width: parent?.cellWidth
    implicitHeight: 22
    radius: Math.min(8, height / 2)
    color: Theme.well
    border.color: Theme.line

    Rectangle {
        x: 2
        y: 2
        width: Math.round((parent.width - 4) * root.fill)
        height: parent.height - 4
        radius: root.radius - 2
        // Dimmed under a text, which has to stay readable.
        color: label.text ? Theme.mix(Theme.well, root.tint, 0.55) : root.tint

        Rectangle {
            x: parent.radius
            y: 1
            width: Math.max(0, parent.width - 2 * x)
            height: 2
            color: Qt.lighter(root.tint, 1.3)
        }
    }
    Label {
        id: label
        x: 6
        width: parent.width - 2 * x
        height: parent.height
        size: Theme.captionSize
        bold: true
        centered: true
    }
}
