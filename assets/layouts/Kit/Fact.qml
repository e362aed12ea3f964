import QtQuick
import Kit

// One point of an explanation: a picture beside a sentence or two.
Panel {
    property alias icon: picture.sprite
    property alias iconTint: picture.tint
    property alias text: body.text
    property alias textKey: body.textKey
    property alias labelName: body.objectName

    implicitHeight: Math.max(picture.size, body.height) + 20

    Sprite { id: picture; x: 12; anchors.verticalCenter: parent.verticalCenter; size: 44 }
    BodyText { id: body; x: 68; anchors.verticalCenter: parent.verticalCenter; width: parent.width - x - 12; size: 15; centered: false }
}
