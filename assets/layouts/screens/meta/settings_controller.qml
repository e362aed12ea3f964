import QtQuick
import Kit

CentrePopup {
    id: root

    objectName: "settings_controller"
    titleKey: "SETTINGS_TITLE"

    ScrollList {
        maximumHeight: root.listHeight + 40
        bottomPadding: 0

        ToggleRow { objectName: "m_sounds"; icon: "ui/sound"; textKey: "SETTINGS_SOUNDS" }
        ToggleRow { objectName: "m_music"; icon: "ui/music"; textKey: "SETTINGS_MUSIC" }
        ToggleRow { objectName: "m_vibrations"; icon: "ui/vibration"; textKey: "SETTINGS_VIBRATIONS" }
        ToggleRow { objectName: "m_notifications"; icon: "ui/bell"; textKey: "SETTINGS_NOTIFICATIONS" }
        ToggleRow { objectName: "m_scientific_notation"; icon: "ui/notation"; textKey: "SETTINGS_SCIENTIFIC" }
        ToggleRow { objectName: "m_google_play_games"; icon: "ui/play"; textKey: "SETTINGS_GAMES_SERVICE" }

        Item { width: 1; height: 2 }
        Cells {
            spacing: 8

            MenuRow { objectName: "m_rate"; icon: "ui/star"; accent: Theme.gold; arrow: false; textKey: "RATE_APP_BUTTON" }
            MenuRow { objectName: "m_support"; icon: "ui/mail"; arrow: false; textKey: "SETTINGS_SUPPORT" }
        }
        MenuRow { objectName: "m_connect_account"; icon: "ui/cloud"; textKey: "SETTINGS_ACCOUNT"; CloudBadge { anchors.topMargin: -7 } }
        MenuRow { objectName: "m_discord_server"; icon: "ui/community"; textKey: "SETTINGS_COMMUNITY" }
        MenuRow { objectName: "m_achievements"; icon: "ui/trophy"; textKey: "SETTINGS_ACHIEVEMENTS" }
        MenuRow { objectName: "m_cheats"; icon: "ui/code"; textKey: "CHEATS_TITLE" }
        MenuRow { objectName: "m_reset"; icon: "ui/reset"; accent: Theme.danger; textKey: "SETTINGS_RESET" }
    }

    Pressable {
        objectName: "m_copy_id"
        width: parent.cellWidth
        height: 58
        pressedScale: 0.98

        Panel { anchors.fill: parent; color: Theme.well; border.width: 0 }
        Label { x: 14; y: 9; size: Theme.captionSize; color: Theme.muted; textKey: "SETTINGS_PLAYER_ID" }
        Label { objectName: "m_user_id"; x: 14; y: 28; width: parent.width - 62; height: 20; size: 14 }
        Sprite { x: parent.width - 38; y: 17; size: 24; sprite: "ui/copy"; tint: Theme.accent }
        Tag { objectName: "m_copied"; x: parent.width - width - 48; y: 6; tone: Theme.affordable; textKey: "SETTINGS_COPIED" }
    }
}
