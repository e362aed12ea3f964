import QtQuick

// The action that a window is for.
TextButton {
    tone: Theme.affordable
}
