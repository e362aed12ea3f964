import QtQuick
import Kit

CentrePopup {
    objectName: "about_music_controller"
    titleKey: "ABOUT_MUSIC_TITLE"
    hero: "ui/music"
    heroSize: 84

    BodyText { textKey: "ABOUT_MUSIC_TEXT" }
    Cells {
        SecondaryButton { objectName: "m_instagram"; text: "Instagram"; icon: "ui/camera" }
        SecondaryButton { objectName: "m_tiktok"; text: "TikTok"; icon: "ui/play" }
    }
}
