import QtQuick

// An action that plays an ad. Where a pass spares the player the ad, it looks like any other primary button.
TextButton {
    property bool playsAd: true

    tone: playsAd ? Theme.gold : Theme.affordable
    icon: playsAd ? "ui/video" : ""
}
