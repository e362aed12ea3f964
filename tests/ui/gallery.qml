import QtQuick
import Kit

// Every kind of item in the kit, on one panel.
SlidingPanel {
    objectName: "gallery"
    visible: true
    title: "Upgrades"
    icon: "icons/tab_upgrades"
    header: TabBar {
        TabButton { text: "Energy"; icon: "icons/energy"; selected: true }
        TabButton { text: "Dark"; icon: "icons/dark_energy"; Badge {} }
        TabButton { text: "Crystals"; icon: "inline/mind_crystal" }
    }
    footer: Cells {
        PrimaryButton { text: "Buy all" }
        AdButton { text: "Watch" }
        PrimaryButton { text: "Not yet"; interactable: false }
    }

    ScrollList {
        objectName: "list"
        anchors.fill: parent

        ListRow {
            icon: "icons/black_hole"
            title: "Event horizon"
            description: "Black holes yield three times as much"

            PriceButton { caption: "Buy x10"; text: "999.999"; icon: "icons/energy"; note: "quattuorquinquagintillion" }
        }
        ListRow {
            icon: "icons/accelerator"
            title: "Accelerator"
            details: ProgressBar { fill: 0.6; text: "60 / 100" }

            PriceButton { text: "250"; icon: "inline/mind_crystal"; interactable: false }
        }
        SectionHeader { text: "Time warps" }
        Cells {
            Tile { title: "1 day"; icon: "icons/time_warp_1d"; PriceButton { height: 46; text: "$1.99" } }
            Tile {
                title: "7 days"
                icon: "icons/time_warp_7d"
                accent: Theme.mindCrystal

                PriceButton { height: 46; text: "40"; icon: "inline/mind_crystal" }
            }
            Tile { title: "14 days"; icon: "icons/time_warp_14d"; accent: Theme.gold; AdButton { height: 46; text: "Free" } }
        }
        ToggleRow { text: "Sounds"; icon: "ui/sound"; checked: true }
        ToggleRow { text: "Music"; icon: "ui/music" }
        MenuRow { text: "Settings"; icon: "ui/settings"; Badge {} }
        Card {
            highlight: Theme.gold

            Tag { text: "Best value" }
            Hero { sprite: "icons/gift"; size: 80 }
            ValueRow { title: "Atoms destroyed"; text: "999.999 quattuorquinquagintillion" }
            Divider {}
            ProgressBar { height: 12; fill: 0.3; tint: Theme.affordable }
            NumberLine { icon: "icons/energy"; text: "999.999 quattuorquinquagintillion"; size: Theme.hugeSize }
        }
        TextField { placeholderKey: "LOG_TITLE"; icon: "ui/mail" }
        Cells {
            SecondaryButton { text: "Later" }
            DangerButton { text: "Reset"; icon: "ui/trash" }
            CountdownCover { width: parent.cellWidth; height: Theme.buttonHeight }
        }
        Cells {
            LinkButton { text: "Privacy policy" }
            Spinner {}
            IconButton { icon: "ui/plus" }
        }
        Pager { height: 30; Heading { text: "First page" } Heading { text: "Second page" } }
    }
}
