import QtQuick
import Morvane

// The stats that the active and the secondary pet draw from the character's.
Scroll {
    Card {
        EachRow { model: Game.widget("ChongWu.stats").rows; PetFigure {} }
        Hint { text: "宠物属性随角色属性和宠物品质提升，括号内是副宠的加成。" }
    }
    Card {
        visible: explanation.text !== ""
        title: "专属魔法"

        Hint { id: explanation; name: "ChongWu.exclusiveEffect" }
    }
}
