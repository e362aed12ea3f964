import QtQuick
import Engine

// The universe's sky, dimmed, on both sides of the game in a wide window.
Item {
    property string sprite

    anchors.fill: parent

    Image {
        anchors.fill: parent
        source: Sprites.url(parent.sprite, "#585858")
        fillMode: Image.PreserveAspectCrop
    }
}
