import QtQuick
import Kit

ServiceSheet {
    objectName: "store_sheet"
    icon: "ui/shield"
    titleKey: "LOCAL_STORE_TITLE"
    noteKey: "LOCAL_STORE_NOTE"

    Card {
        sunken: true
        padding: Theme.margin

        Hero { sprite: "icons/shop"; size: 72 }
        BodyText { objectName: "m_product"; size: Theme.headingSize }
        Heading { objectName: "m_price"; size: 30; color: Theme.gold }
    }
    PrimaryButton { objectName: "m_buy_button"; textKey: "LOCAL_STORE_BUY" }
}
