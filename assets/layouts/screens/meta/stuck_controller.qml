import QtQuick
import Kit

CentrePopup {
    objectName: "stuck_controller"
    titleKey: "STUCK_TITLE"
    hero: "ui/reset"
    heroSize: 88
    accent: Theme.danger

    BodyText { textKey: "STUCK_QUESTION" }
    Fact { icon: "ui/warning"; iconTint: Theme.danger; textKey: "STUCK_LOST" }
    Fact { icon: "ui/shield"; iconTint: Theme.affordable; textKey: "STUCK_KEPT" }
    DangerButton { objectName: "m_reset"; textKey: "RESET_UNIVERSE" }
}
