import QtQuick

// An action that cannot be undone.
TextButton {
    tone: "#C62C48"
    textColor: Theme.text
}
