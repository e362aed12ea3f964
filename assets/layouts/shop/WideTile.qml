import QtQuick
import Kit

// An offer that takes a whole row of the boosters page.
ListRow {
    id: root

    property color accent: Theme.accent

    framed: false
    iconSize: 68
    border.color: Theme.mix(Theme.line, accent, 0.5)
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Theme.mix(Theme.raised, root.accent, 0.26) }
        GradientStop { position: 0.7; color: Theme.raised }
    }
}
