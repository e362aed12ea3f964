import QtQuick
import Kit

// A picture that covers its parent whatever the shape of the screen.
Sprite {
    anchors.fill: parent
    fillMode: Image.PreserveAspectCrop
}
