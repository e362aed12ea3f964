import QtQuick
import Kit

CentrePopup {
    objectName: "event_controller"
    titleKey: "EVENT_GOALS_TITLE"
    hero: "icons/event"
    accent: Theme.gold
    windowWidth: 420

    Caption { textKey: "EVENT_GOALS_HINT"; size: 14 }
    ScrollList { objectName: "m_items"; maximumHeight: 500 }
}
