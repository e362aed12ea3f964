import QtQuick

// The raised key of a button, which lies flat and dull while it is not `lit`.
Rectangle {
    id: root

    property color tone
    property color rim: Qt.lighter(tone, 1.25)
    property real rimWidth: 1
    property bool lit: true

    anchors.fill: parent
    radius: Theme.radius
    color: lit ? Qt.darker(tone, 1.9) : "transparent"

    Rectangle {
        width: parent.width
        height: parent.height - 3
        radius: root.radius
        border.color: root.lit ? root.rim : Theme.line
        border.width: root.lit ? root.rimWidth : 1
        gradient: Gradient {
            GradientStop { position: 0; color: root.lit ? Qt.lighter(root.tone, 1.1) : Theme.well }
            GradientStop { position: 1; color: root.lit ? Qt.darker(root.tone, 1.22) : Theme.well }
        }
    }
}
