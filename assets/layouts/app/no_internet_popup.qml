import QtQuick
import Kit

// Without a connection no save is read, so no language is loaded: these texts are fixed. It is made only when needed,
// over the start-up screen.
CentrePopup {
    objectName: "m_no_internet"
    title: "No connection"
    hero: "ui/wifi_off"
    heroSize: 84
    accent: Theme.danger
    closable: false

    BodyText { text: "Velmora needs a connection to keep its clock. Check your network and start the game again." }
    PrimaryButton { objectName: "m_no_internet_ok"; text: "Quit" }
}
