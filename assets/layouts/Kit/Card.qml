import QtQuick

// A panel around a stack of items. A sunken one sets figures apart; a `highlight` colour marks something special.
Panel {
    default property alias items: stack.data
    property alias spacing: stack.spacing
    property alias padding: stack.padding
    property bool sunken
    property color highlight: "transparent"

    implicitHeight: stack.height
    color: sunken ? Theme.well : Theme.mix(Theme.raised, highlight, 0.14 * highlight.a)
    border.color: highlight.a > 0 ? highlight : Theme.line
    border.width: highlight.a > 0 ? 2 : sunken ? 0 : 1

    Stack { id: stack; width: parent.width; padding: 12; spacing: 8 }
}
