import QtQuick

// A stack that scrolls. Anchor it, or let it grow with its rows up to `maximumHeight`.
Flickable {
    id: root

    default property alias items: stack.data
    readonly property Item content: stack
    property alias contentName: stack.objectName
    property alias spacing: stack.spacing
    property alias bottomPadding: stack.bottomPadding
    property real maximumHeight: 420

    width: parent?.cellWidth
    implicitHeight: Math.min(contentHeight, maximumHeight)
    contentWidth: width
    contentHeight: stack.height
    flickableDirection: Flickable.VerticalFlick
    clip: true

    Stack {
        id: stack

        readonly property real viewHeight: root.height

        width: root.width
        spacing: 8
        topPadding: 2
        bottomPadding: 8
    }
    Rectangle {
        parent: root
        x: root.width - width
        y: root.visibleArea.yPosition * root.height
        width: 3
        height: root.visibleArea.heightRatio * root.height
        radius: 1.5
        color: Theme.muted
        opacity: root.moving ? 0.7 : 0

        Behavior on opacity { NumberAnimation { duration: 200 } }
    }
}
