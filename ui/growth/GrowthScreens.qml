import QtQuick
import Morvane

// Cultivation, and the pages and sheets through which the character grows.
Item {
    Page { name: "Main.xiuLianObj"; level: Layers.home; padding: 0; CultivationPage {} }
    Page { name: "Sign.page"; level: Layers.subPage; title: "每日签到"; SignInPage {} }
    Page { name: "XinFa.page"; level: Layers.subPage; title: "心法"; MindMethodsPage {} }
    Page { name: "Main.chengJiuObj"; title: "称号"; TitlesPage {} }
    Page { name: "Main.wenDaoObj"; PathsPage {} }
    Page { name: "Main.shuFaObj"; SpellsPage {} }
    Page { name: "Main.zhuanShengObj"; title: "转生池"; RebirthPage {} }

    Sheet { name: "LiXian.liXianGo"; title: "离线收益"; precedence: Layers.absence; acceptAction: backAction; OfflineSheet {} }
    Sheet { name: "ShuFa.xiangXiGo"; title: "术法详情"; acceptAction: "ShuFa.xueXi"; SpellSheet {} }
    // Enter does nothing here: a rebirth cannot be undone.
    Sheet { name: "ZhuanSheng.zhuanShengGo"; title: "确认转生"; RebirthSheet {} }
    Sheet { name: "ZhuanSheng.jiaChengChoiceGo"; title: "冥想"; backAction: "ZhuanSheng.cancelChoice"; MeditationSheet {} }

    BlockingNotice {
        name: "XiuLian.yichangGo"
        title: "账号数据异常"
        icon: "图标/锁"
        text: "该账号已被封禁，修炼与战斗均已暂停。"
        hint: "解封后联网启动游戏即可继续。"
    }
}
