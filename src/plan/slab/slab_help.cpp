// The help button of the slab window: the name conventions, the overview or the region rules.
#include "plan/slab/frm_slab.h"
#include "plan/slab/model/slab_name.h"
#include "plan/slab/slab_commands.h"

#include "platform/ui/dialogs.h"
#include "shared/ui/forms/form_text.h"

namespace plan {

namespace {

// Lines of each text; a full-width blank stands for an empty line between paragraphs.
const char* const kSlabNameHelp[] = {
    "床版(スラブ)は、耐圧スラブ、通常スラブ、土間、片持ち、ﾃﾞｯｷPL、中空スラブなどの種類があります。",
    "　",
    "耐圧スラブは「基礎伏図作成」で作図します。耐圧版はスラブではなく、基礎です",
    "　",
    "通常スラブ→S1、S2など、下に型枠を計算します。(屋上→ＲＳ1、塔屋屋上→ＰＳ１も許されます)",
    "　",
    "土間→下にｽﾀｲﾛﾌｫｰﾑ、捨ｺﾝ、砂利などのある土間ｺﾝｸﾘｰﾄ床版です。DS1、DS2などと入力します。",
    "　",
    "構造土間→土間ｺﾝｸﾘｰﾄではなく構造ｺﾝｸﾘｰﾄに集計されます。SD1、SD2などと入力します。",
    "　",
    "片持ち→庇です。名称の最初に[Ｃ]が付き、ＣS1、ＣS2などと入力します。",
    "　",
    "ﾃﾞｯｷプレート→鉄骨構造の、下に型枠を計算しない床版です。DPL1、DPL2などとします。",
    "　",
    "中空スラブ→１方向の場合VS1-150@500、座布団型の場合VS1+0.0294@600などの名称になります",
    "　　　　　　　　　　　　 (150→管径)(500→管ﾋﾟｯﾁ)　　　　　(0.0294→座布団m3)(600→座布団ﾋﾟｯﾁ)",
    "　",
    "中空土間スラブ→FVS1-1200@1500などの名称になります。",
    "　",
};
// Shown when no command is running. The ① to ③ choices in it are the line sources that
// FrmSlab::draw tells apart: beams only, this floor's walls, or the walls of the floor below.
const char* const kOverviewHelp[] = {
    "[床版(スラブ)伏図]は｢Frameqs｣伏図作成の最後の操作です。ここまでくると、床版作成に必要な、柱・壁・梁・境界線は",
    "すでに描かれています。ここで、スラブ・庇・土間・犬走りを決めようとして境界線が無い場合、スラブ境界線作図で境界線を描き足して下さい。",
    "　",
    "床版(スラブ)は常に足元の床版という意識で決定して下さい。１階だと土間かも知れませんし、床ﾋﾟｯﾄのスラブかも知れません。なお床ﾋﾟｯﾄの底は",
    "耐圧版(ベタ基礎)として基礎で作図しているはずです。",
    "　",
    "床版領域を決定する方法でも｢領域指定｣と｢境界線指定｣の２通りあります。",
    "　",
    "また、領域を決定する範囲も①梁間(そのまま)、②現在階壁表示、③下階壁線表示、などの選択ができます。",
    "　",
    "①梁間(そのまま)→通常のﾗｰﾒﾝ構造の場合、床版は梁の線だけで囲まれるはずです。",
    "　",
    "②現在階壁表示―→土間・庇・階段踊り場など、床版を壁線や境界線で区切りたい場合です。",
    "　",
    "③下階壁線表示―→梁が全く無い壁構造(ＲＣ個人住宅)では、屋上階のｽﾗﾌﾞは１階の壁にｱﾝｶｰさせるしかありません。　",
};
// Shown for all four bay commands, whether the bay is clicked or its sides are picked. The
// A→P→E→blank order told here is the user's view of SlabEdgeToggleCommand, so a change to that
// cycle needs this text changed too.
const char* const kRegionHelp[] = {
    "スラブ領域が長方形の場合、[領域]で簡単に作図できます。",
    "　",
    "スラブ領域が不定形の場合、[領域]では目的の形が得られない場合、[境界線]で｢スラブ範囲｣の柱・壁・梁・境界の線を順に追いかけて行きます。",
    "　",
    "各辺がｱﾝｶｰ(Ａ)か、エンド(E)かが自動的に判定され、画面に表示されます。ｴﾝﾄﾞ(Ｅ)と判定された辺は庇の先端など｢立上り型枠｣です。",
    "　",
    "各辺に表示されるのは、ｱﾝｶｰ(Ａ)か、エンド(E)の他に、パス(P)、ヌル(→なにもなし)があります。",
    "　",
    "パス(P)はスラブ筋を隣のスラブにパスさせます。ヌルは鉄骨造のスラブによく出てきます。境界線でスラブが分けられたとき単に区切るだけです。",
    "　",
    "Ｐ・ヌルは自動的に表示されません。表示されているＡ・ＥをｸﾘｯｸすることでＡ→Ｐ→Ｅ→ヌルを切り替えることができます。(※ただし、｢メニューの命令をクリック｣が表示されている時）",
    "　",
    "地中梁と土間の打継ぎ部ｺﾝｸﾘｰﾄ・型枠・鉄筋を計算させる場合、通常は、土間を｢領域｣｢梁間(そのまま)｣で作図します。",
    "　",
    "変形領域を作図する場合でも、｢境界線｣で、｢梁間(そのまま)｣を使い、地中梁の線を使って作図して下さい。",
    "　",
    "壁線や領域境界線を使って土間を作図した場合、その下の地中梁と土間の関係は無視されます。",
    "　",
};

} // namespace

// Picks the text from the prompt first and from the running command's name second.
void FrmSlab::ComHelpBotn_Click()
{
    // Two branches use this title: the idle overview and the region rules open under the same
    // heading.
    const QString overviewTitle = QStringLiteral("床版(スラブ)　概要説明");
    const QString active = Command_Name();
    QString title, text;
    // Must come before the test on the command name: SlabRegionCommand is still running in its
    // TypeName step, so its name would match the region branch and the naming rules would not be
    // reached.
    if (Prompt_Says(slab::kSlabNamePrompt)) {
        title = QStringLiteral("床版名称　概要説明");
        text = qrt95::HelpLines_Join(kSlabNameHelp);
    } else if (Prompt_Idle()) {
        title = overviewTitle;
        text = qrt95::HelpLines_Join(kOverviewHelp);
    } else if (active == kCmdBeamKanRyoiki || active == kCmdBeamWallRyoiki ||
               active == QStringLiteral("梁間床版(境界)") || active == QStringLiteral("梁壁間床版(境界)")) {
        title = overviewTitle;
        text = qrt95::HelpLines_Join(kRegionHelp);
    } else {
        // Other commands, 床版個削除 for one, have no text of their own, so the button does nothing
        // rather than open an empty box.
        return;
    }
    // Reached only with both title and text set, since the one branch that sets neither has
    // returned.
    vbui::MsgBox(text + QLatin1Char('\r'), vbui::vbOKOnly, title);
}

} // namespace plan
