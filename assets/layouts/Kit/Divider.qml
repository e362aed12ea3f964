import QtQuick

// A thin line that fades out at both ends.
Rectangle {
    id: root

    width: parent?.cellWidth
    height: 1
    color: Theme.line
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Theme.alpha(root.color, 0) }
        GradientStop { position: 0.5; color: root.color }
        GradientStop { position: 1; color: Theme.alpha(root.color, 0) }
    }
}
