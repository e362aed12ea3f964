import QtQuick
import Kit

// A coloured lamp and the state that it stands for.
IconLabel {
    property color tone

    icon: "ui/lamp"
    iconTint: tone
    color: tone
    size: Theme.headingSize
}
