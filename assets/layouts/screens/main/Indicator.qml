import QtQuick
import Kit

// A balance in the header that opens the screen where more of it is had.
Pressable {
    property alias source: value.source
    property alias icon: picture.sprite

    Panel { y: 6; width: parent.width; height: 32; radius: 16; color: Theme.alpha(Theme.well, 0.85) }
    Sprite { id: picture; x: 5; y: 10; size: 24 }
    GlobalValue { id: value; x: 30; width: parent.width - 50; height: parent.height; size: 15; sprites: false }
    Sprite { x: parent.width - 20; y: 16; size: 12; sprite: "ui/plus"; tint: Theme.muted }
}
