import QtQuick
import Kit

// One line that the player types.
Panel {
    id: root

    property alias text: input.text
    property alias placeholderKey: placeholder.textKey
    property alias icon: glyph.sprite
    property alias inputMethodHints: input.inputMethodHints
    property bool password

    implicitHeight: 50
    color: Theme.well
    border.color: input.activeFocus ? Theme.accent : Theme.line
    border.width: input.activeFocus ? 2 : 1

    Sprite { id: glyph; x: 14; anchors.verticalCenter: parent.verticalCenter; size: 22; tint: Theme.muted }
    TextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: root.icon ? 46 : 14
        anchors.rightMargin: 14
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.text
        selectionColor: Theme.accent
        selectedTextColor: Theme.ink
        font.family: Theme.font
        font.pixelSize: Theme.bodySize
        echoMode: root.password ? TextInput.Password : TextInput.Normal
        activeFocusOnTab: true
        clip: true
    }
    Label { id: placeholder; anchors.fill: input; color: Theme.muted; visible: input.text === "" }
}
