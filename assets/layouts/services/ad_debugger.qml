import QtQuick
import Kit

ServiceSheet {
    id: root

    property bool rewardedReady
    property bool interstitialReady

    objectName: "ad_debugger"
    icon: "ui/code"
    titleKey: "LOCAL_DEBUGGER_TITLE"
    noteKey: "LOCAL_DEBUGGER_NOTE"

    Card {
        sunken: true

        ValueRow { objectName: "m_rewarded"; titleKey: "LOCAL_DEBUGGER_REWARDED"; textKey: root.rewardedReady ? "YES" : "NO" }
        ValueRow { objectName: "m_interstitial"; titleKey: "LOCAL_DEBUGGER_INTERSTITIAL"; textKey: root.interstitialReady ? "YES" : "NO" }
    }
}
