import QtQuick
import Kit

// A picture over a word or a countdown. The outer item is what the header shows and hides.
Item {
    id: root

    default property alias items: button.items
    property alias buttonName: button.objectName
    property alias icon: picture.sprite
    property alias captionKey: caption.textKey
    property alias captionName: caption.objectName

    width: 60
    height: 58

    Pressable {
        id: button
        anchors.fill: parent
        pressedScale: 0.88

        Panel { width: parent.width; height: 56; radius: 12; color: Theme.alpha(Theme.panel, 0.85) }
        Sprite { id: picture; x: 11; y: 2; size: 38 }
        Heading { id: caption; x: 2; y: 38; width: parent.width - 4; height: 18; size: Theme.smallestSize }
    }
}
