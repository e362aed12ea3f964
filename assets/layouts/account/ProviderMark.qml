import QtQuick
import Kit

// Names the service that the player signed in with.
IconLabel {
    icon: "ui/account"
    iconTint: Theme.muted
    color: Theme.muted
    size: 15
    bold: false
}
