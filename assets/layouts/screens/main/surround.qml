import QtQuick
import Engine
import Kit

// The universe's sky, dimmed, on both sides of the game in a wide window, and shaded as the game is under a window.
Item {
    property string sprite

    anchors.fill: parent

    Image {
        anchors.fill: parent
        source: Sprites.url(parent.sprite, "#585858")
        fillMode: Image.PreserveAspectCrop
    }
    Rectangle {
        objectName: "m_side_shade"
        anchors.fill: parent
        color: "black"
        opacity: BackdropStack.darkness
    }
}
