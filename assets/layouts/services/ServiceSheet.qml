import QtQuick
import Kit

// A sheet of the device, not of the game: it stands at the bottom edge, blocks all else and ends in a cancel button.
Blocker {
    default property alias items: content.data
    property alias icon: glyph.sprite
    property alias titleKey: title.textKey
    property alias noteKey: note.textKey
    property alias cancelKey: cancel.textKey

    NumberAnimation on opacity { from: 0.4; to: 1; duration: 140 }

    Rectangle { anchors.fill: parent; color: "black"; opacity: 0.7 }
    Panel {
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        x: Theme.gap
        width: parent.width - 2 * x
        height: stack.height
        radius: Theme.windowRadius
        color: Theme.panel

        Stack {
            id: stack
            width: parent.width
            padding: 20
            spacing: 14

            Row {
                spacing: Theme.gap

                Sprite { id: glyph; size: 28; tint: Theme.gold }
                Heading { id: title; height: glyph.height; size: 20 }
            }
            Stack { id: content }
            Caption { id: note; size: 14 }
            SecondaryButton { id: cancel; objectName: "m_cancel_button"; textKey: "LOCAL_CANCEL" }
        }
    }
}
