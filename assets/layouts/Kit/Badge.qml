import QtQuick
import Engine

// A bubble on the top right corner of its parent that wiggles to say that something is new.
Rectangle {
    id: root

    property alias text: label.text
    property alias font: label.font
    // It lies on its parent, and must leave that one's texts and small icons readable.
    readonly property bool floating: true

    x: parent.width - width - 1
    y: -1
    width: 20
    height: 20
    radius: height / 2
    color: "#E5304C"
    border.color: Theme.text
    border.width: 2

    Heading { id: label; anchors.fill: parent; size: Theme.smallestSize; text: "!" }

    SequentialAnimation {
        running: root.visible && Stage.focused
        loops: Animation.Infinite

        PropertyAction { target: root; property: "scale"; value: 1 }
        PropertyAction { target: root; property: "rotation"; value: 0 }
        PauseAnimation { duration: 1000 }
        NumberAnimation { target: root; property: "scale"; to: 1.2; duration: 300; easing.type: Easing.OutQuad }
        NumberAnimation { target: root; property: "rotation"; to: -10; duration: 100; easing.type: Easing.OutQuad }
        NumberAnimation { target: root; property: "rotation"; to: 10; duration: 200; easing.type: Easing.OutQuad }
        NumberAnimation { target: root; property: "rotation"; to: -10; duration: 200; easing.type: Easing.OutQuad }
        NumberAnimation { target: root; property: "rotation"; to: 0; duration: 100; easing.type: Easing.OutQuad }
        NumberAnimation { target: root; property: "scale"; to: 1; duration: 300; easing.type: Easing.OutQuad }
    }
}
