import QtQuick
import Kit

// What a disaster yields, across its cycle bar; a long one goes on a second line. In the narrow bar of a small window
// it takes the regular face, and a third line when it needs one, rather than shrink: the taller row of a narrow window
// holds three. It breaks only between words, and a magnitude's name too long for the bar draws its letters closer.
// The unit is drawn as one word, so that a line never ends on its slash.
Item {
    id: root

    property string text
    readonly property alias lineCount: label.lineCount

    anchors { fill: parent; leftMargin: 4; rightMargin: 4 }

    Heading {
        id: label

        readonly property bool lengthy: text.length > 24

        anchors.fill: parent
        text: root.text.replace(" / ", " /&nbsp;")
        size: lengthy ? Math.max(14, Theme.smallestSize) : 16
        bold: !lengthy || width >= 180
        lineHeight: 0.92
        wrapMode: Text.WordWrap
        maximumLineCount: 3
        fontSizeMode: Text.Fit
        font.letterSpacing: tightened.spacing

        // The first line leaves room for the unit, so that it goes on with the name rather than alone.
        onLineLaidOut: line => {
            if (line.number !== 0 || implicitWidth <= width)
                return
            line.width -= unit.advanceWidth
            line.x += unit.advanceWidth / 2
        }

        WordSpacing { id: tightened; target: label }
        TextMetrics { id: unit; font: label.font; text: " / sec" }
    }
}
