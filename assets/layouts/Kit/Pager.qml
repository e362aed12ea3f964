import QtQuick

// Pages side by side, each as wide as the pager. A drag settles on the nearest one.
Flickable {
    id: root

    default property alias pages: row.data
    property int page
    readonly property int lastPage: Math.max(0, row.children.length - 1)

    width: parent?.cellWidth
    contentWidth: row.width
    flickableDirection: Flickable.HorizontalFlick
    maximumFlickVelocity: 0
    clip: true
    onPageChanged: if (!settle.running) contentX = page * width
    onDragStarted: settle.stop()
    onDragEnded: {
        const nearest = Math.max(0, Math.min(lastPage, Math.round(contentX / width)))
        settle.to = nearest * width
        settle.start()
        page = nearest
    }

    Row { id: row; readonly property real cellWidth: root.width }
    NumberAnimation { id: settle; target: root; property: "contentX"; easing.type: Easing.OutQuad }
}
