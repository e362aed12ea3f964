import QtQuick

// How much closer the letters of a text's longest word come, by at most a pixel a letter, so that the word fits its
// line rather than break: a long magnitude's name at the smallest size that a text may take. Bind the text's
// `font.letterSpacing` to `spacing`.
TextMetrics {
    id: root

    required property Label target
    readonly property real room: target.width - target.leftPadding - target.rightPadding
    readonly property string longest: target.text.replace(/<[^>]*>/g, "").split(/\s+/)
        .reduce((found, word) => word.length > found.length ? word : found, "")
    readonly property real spacing: longest.length === 0 || advanceWidth <= room ? 0
        : Math.max(-1, (room - 1 - advanceWidth) / longest.length)

    // From the label's own settings rather than its font, which the spacing changes; a unit to spare, for the
    // spacing is drawn in steps.
    font.family: Theme.font
    font.pixelSize: target.size
    font.bold: target.bold
    text: longest
}
