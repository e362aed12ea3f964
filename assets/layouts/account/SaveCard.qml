import QtQuick
import Kit

// One of the two saves to choose from: where it is kept, its figures and the button that keeps it.
Card {
    property alias icon: picture.sprite
    property alias titleKey: title.textKey
    property alias summaryName: summary.objectName
    property alias noteName: note.objectName
    property alias buttonName: button.objectName
    property alias buttonKey: button.textKey

    padding: 10

    Sprite { id: picture; anchors.horizontalCenter: parent.horizontalCenter; size: 64 }
    Heading { id: title }
    Panel {
        height: 104
        color: Theme.well
        border.width: 0

        Label {
            id: summary
            x: 8; y: 10; width: parent.width - 2 * x
            size: 14
            lineHeight: 22
            lineHeightMode: Text.FixedHeight
            verticalAlignment: Text.AlignTop
        }
        BodyText { id: note; anchors.fill: parent; anchors.margins: 8; color: Theme.gold }
    }
    // Holds the button's place, so that the two cards stay level when one cannot be chosen.
    Item {
        width: parent.cellWidth
        height: Theme.buttonHeight

        TextButton { id: button; width: parent.width; size: 16 }
    }
}
