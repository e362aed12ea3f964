import QtQuick
import Kit

// The filters swallow taps, so the speeches, which take one, lie above them.
Item {
    objectName: "tutorial"
    anchors.fill: parent
    visible: false

    // A tap beside the control that the guide points at is not lost on the player: the guide nudges them.
    ClickFilter { objectName: "m_filter"; visible: false; onPressed: mouse => cue.nudge(mapToItem(cue, mouse.x, mouse.y)) }
    ClickFilter { objectName: "m_popups_filter"; visible: false }
    TutorialCue { id: cue; objectName: "m_cue" }

    TutorialMessage {
        objectName: "m_disasters_message"
        titleKey: "TUTORIAL_DISASTERS_TITLE"
        textKey: "TUTORIAL_DISASTERS_TEXT"
        buttonKey: "TUTORIAL_DISASTERS_OK"
        pictures: ["worlds/0/disaster_0", "icons/atom", "icons/energy"]
        captionKeys: ["TUTORIAL_DISASTER", "TUTORIAL_ATOMS", "TUTORIAL_ENERGY"]
    }
    TutorialMessage {
        objectName: "m_upgrade_message"
        titleKey: "TUTORIAL_UPGRADE_TITLE"
        textKey: "TUTORIAL_UPGRADE_TEXT"
        buttonKey: "TUTORIAL_UPGRADE_OK"
        pictures: ["worlds/0/disaster_0", "icons/energy", "worlds/0/disaster_1"]
        captionKeys: ["TUTORIAL_RUN", "TUTORIAL_SAVE_UP", "MAIN_UNLEASH"]
    }
    TutorialMessage {
        objectName: "m_levelup_hint"
        titleKey: "TUTORIAL_HINT_TITLE"
        textKey: "TUTORIAL_HINT_TEXT"
        buttonKey: "TUTORIAL_HINT_OK"
        pictures: ["icons/tab_upgrades", "icons/milestone", "icons/speed_boost"]
        captionKeys: ["TUTORIAL_LEVELS", "TUTORIAL_MILESTONE", "TUTORIAL_BOOST"]
    }
}
