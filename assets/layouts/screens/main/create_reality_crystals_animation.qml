import QtQuick
import Kit

CrystalForge {
    objectName: "create_reality_crystals_animation"
    accent: Theme.realityCrystal
    ingredients: ["inline/power_crystal", "inline/mind_crystal"]
    crystal: "inline/reality_crystal"
    captionKey: "ANIMATION_REALITY_CRYSTALS"
}
