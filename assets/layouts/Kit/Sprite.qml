import QtQuick
import Engine

// A picture from assets/sprites, drawn sharply at the size it has on screen.
Image {
    property string sprite
    property color tint: "white"
    property bool grey
    property real size: 48

    width: size
    height: size
    source: sprite && width > 0 && height > 0 ? Sprites.url(sprite, tint, grey) : ""
    sourceSize: Qt.size(Math.ceil(width * Stage.scale), Math.ceil(height * Stage.scale))
    fillMode: Image.PreserveAspectFit
    // A picture made hidden, such as one in a window not yet open, is drawn on a worker thread: the frame that builds
    // it does not wait for it, and it is ready by the time it is shown.
    asynchronous: !visible
}
