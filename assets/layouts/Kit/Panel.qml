import QtQuick

// A rounded surface.
Rectangle {
    width: parent?.cellWidth
    radius: Theme.radius
    color: Theme.raised
    border.color: Theme.line
}
