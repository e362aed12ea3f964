import QtQuick

// An action that plays an ad.
TextButton {
    tone: Theme.gold
    icon: "ui/video"
}
