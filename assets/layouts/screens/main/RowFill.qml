import QtQuick
import Kit

// The filled part of one of a row's bars, dark enough for white text to stand on.
Rectangle {
    property real fill
    property color tint: "white"

    x: 1
    y: 1
    width: Math.round((parent.width - 2) * fill)
    height: parent.height - 2
    radius: 9
    color: Qt.darker(tint, 1.9)
    border.color: tint
}
