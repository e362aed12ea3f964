import QtQuick

// Any other action.
TextButton {
    tone: Theme.high
    textColor: Theme.text
}
