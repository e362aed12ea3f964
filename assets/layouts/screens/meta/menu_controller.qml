import QtQuick
import Kit

CentrePopup {
    objectName: "menu_controller"
    titleKey: "MENU_TITLE"
    spacing: 8

    Cells {
        columns: 3
        spacing: 8

        MenuTile {
            objectName: "m_upgrades_button"
            icon: "icons/tab_upgrades"
            textKey: "MAIN_TAB_UPGRADES"
            badgeName: "m_upgrades_notification"
            changesName: "upgrades_energy,upgrades_dark_energy,upgrades_crystals"
        }
        MenuTile {
            objectName: "m_managers_button"
            icon: "icons/tab_villains"
            textKey: "MAIN_TAB_VILLAINS"
            badgeName: "m_managers_notification"
            changesName: "villains_energy,villains_dark_energy"
        }
        MenuTile { objectName: "m_energy_levels_button"; icon: "icons/tab_achievements"; textKey: "MAIN_TAB_ACHIEVEMENTS" }
        MenuTile {
            objectName: "m_time_button"
            icon: "icons/tab_time_travel"
            textKey: "MAIN_TAB_TIME_TRAVEL"
            badgeName: "m_dark_energy_notification"
            changesName: "time_travel"
        }
        MenuTile {
            objectName: "m_worlds_button"
            icon: "icons/tab_universes"
            textKey: "MAIN_TAB_UNIVERSES"
            badgeName: "m_worlds_notification"
            changesName: "universes"
        }
        MenuTile {
            objectName: "m_shop_button"
            icon: "icons/shop"
            textKey: "MAIN_SHOP"
            badgeName: "m_shop_notification"
            changesName: "shop"
        }
    }

    SectionHeader { textKey: "MENU_LEARN" }
    MenuRow { objectName: "m_disasters_button"; icon: "icons/all_disasters"; textKey: "MENU_DISASTERS" }
    MenuRow { objectName: "m_energy_button"; icon: "icons/energy"; textKey: "MENU_ENERGY" }
    MenuRow { objectName: "m_equivalent_button"; icon: "icons/atom"; textKey: "MENU_EQUIVALENT" }
    MenuRow { objectName: "m_about_music_button"; icon: "ui/music"; textKey: "ABOUT_MUSIC_TITLE" }

    SectionHeader { textKey: "MENU_GAME" }
    MenuRow { objectName: "m_settings_button"; icon: "ui/settings"; textKey: "SETTINGS_TITLE"; CloudBadge { anchors.topMargin: -7 } }
    MenuRow { objectName: "m_game_over_reset_button"; icon: "ui/trophy"; accent: Theme.gold; textKey: "MENU_GAME_OVER_RESET" }
    MenuRow { objectName: "m_reset_if_stuck_button"; icon: "ui/reset"; accent: Theme.danger; textKey: "MENU_RESET_IF_STUCK" }

    // Short cuts for developers, which players never see.
    Stack {
        visible: false

        MenuRow { objectName: "m_world_button_0"; textKey: "WORLD_NAME_0" }
        MenuRow { objectName: "m_world_button_1"; textKey: "WORLD_NAME_1" }
        MenuRow { objectName: "m_world_button_2"; textKey: "WORLD_NAME_2" }
        MenuRow { objectName: "m_test_button"; textKey: "MENU_MORE_WORLDS" }
        MenuRow { objectName: "m_boost_button"; textKey: "TUTORIAL_BOOST" }
        MenuRow { objectName: "m_log_button"; textKey: "LOG_TITLE" }
        MenuRow { objectName: "m_log_button2"; textKey: "LOCAL_DEBUGGER_TITLE" }
    }
}
