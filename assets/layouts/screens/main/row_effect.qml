import QtQuick
import Kit

// A ring and a burst of sparks around a point of a row.
Item {
    id: root

    property var clips: ({ show: 0.6 })
    property string clip
    property real progress
    property color tint

    Rectangle {
        anchors.centerIn: parent
        width: 40 + 60 * Math.sqrt(root.progress)
        height: width
        radius: width / 2
        color: "transparent"
        border { color: root.tint; width: 3 }
        opacity: 1 - root.progress
    }
    Sparks { count: 7; reach: 70; tint: root.tint; looping: false; progress: root.progress }
}
