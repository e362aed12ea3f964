import QtQuick
import Engine

// One line of text, which shrinks when it is given less width than it needs.
Text {
    property string textKey
    property string suffix
    property int size: Theme.bodySize
    property bool bold
    property bool centered

    width: parent?.cellWidth
    text: textKey ? Strings.current.get(textKey) + suffix : ""
    textFormat: Text.StyledText
    color: Theme.text
    font.family: Theme.font
    font.pixelSize: size
    font.bold: bold
    // Latin and Cyrillic need no shaper, and amounts are laid out again every frame.
    font.preferShaping: false
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Theme.smallestSize
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
}
