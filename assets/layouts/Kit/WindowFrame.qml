import QtQuick

// The surface of a popup or sliding panel, lit along its top edge.
Rectangle {
    id: root

    property color accent: Theme.accent

    anchors.fill: parent
    radius: Theme.windowRadius
    color: Theme.panel
    border.color: Theme.mix(Theme.line, accent, 0.25)
    border.width: 2

    Rectangle {
        x: 2
        y: 2
        width: parent.width - 4
        height: Math.min(130, parent.height - 4)
        radius: root.radius - 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.mix(Theme.raised, root.accent, 0.16) }
            GradientStop { position: 1; color: Theme.panel }
        }
    }
    Divider { x: root.radius; width: parent.width - 2 * x; height: 2; color: root.accent }
}
