// The help button of the area-boundary window: a short explanation of what the user is doing.
#include "plan/area/frm_kyokai.h"
#include "plan/area/kyo_commands.h"

#include "platform/ui/dialogs.h"
#include "shared/ui/forms/form_text.h"

namespace plan {

namespace {

// Lines of each text; a full-width blank stands for an empty line between paragraphs.
const char* const kOverview[] = {
    "本システムでは、領域を決めて、そこが階段か、レベル差のある部分か、斜版屋根か、アーチかを決定します。",
    "　",
    "領域を決める場合、壁の線、柱の線が使える場合は境界線を描く必要はありません。スラブは　梁線が境界線になりますから線作図は不要です。",
    "　",
    "鉄骨造のスラブでは、梁線が無いので、スラブ領域を区別するために境界線を描きます。",
    "　",
    "犬走り・庇・屋根の稜線・階段と踊り場の境界線は描く必要があります。",
    "　",
    "バルコニ領域が150mm、庇が1000mm下がっていても、階段の踊り場も、水平領域指定の必要はありません。",
    "　",
    "また、現在階に領域属性や境界線のデータが全くないとき、前階の領域属性や境界線データをコピーすることができます。階段のコピーに便利です。",
};
// Shown for every attribute command, in both variants, while it waits for its region, so it
// explains the click inside a region as well as the picking of edges.
const char* const kRegion[] = {
    "[領域]指定は、ﾏｳｽで領域内の任意点１カ所を指示します。自動で領域範囲を決定しますので、予想した形と違う場合はキャンセルして[境界線]による領域指定に切り替えて下さい。",
    "　",
    "[境界線]はﾏｳｽ指示により領域の辺を順に追って行きます。",
    "　",
    "階段の領域指定は、壁や柱と同じようにその階で指定して下さい。",
    "　",
    "水平レベル・斜版・アーチは、指定した領域が常に自分の足元にある(見下ろした状態)と思って指定して下さい。",
};
// Shared by the temporary-line and the real-line command.
const char* const kLines[] = {
    "庇の線、犬走り、階段、アプローチ土間、土間階段、体育館のギャラリーなど「線を引かないと領域が決められない線」を作図します。",
    "　",
    "①基準線(通り芯)を指示し、基準線からの平行線である仮線を引き、[仮線終了]で実線を引いて行きます。",
    "　",
    "②基準線が短い場合は｢こちらの方向に｣と位置を指定する時に、基準線の交点をｸﾘｯｸすると、基準線がﾏｳｽ位置に添って回転し、無限直線の仮線が引けるようになります。",
    "　",
    "③仮線を引かなくても、柱や壁、すでに引いた境界線の端点同士を２点線で結ぶことができます。",
};
// Shown only in the step of the stair command where the name is keyed.
const char* const kStairName[] = {
    "通常階段の場合[Ｋ１][Ｋ２]などが名称になります。斜版型枠を計算します。",
    "　",
    "土間階段の場合[ＫＤ１]［ＫＤ２］などが名称になります。必要に応じて、断熱ﾌｫｰﾑ、捨ｺﾝ、砂利、防湿ﾌｨﾙﾑ、砂、を計算します。",
};

} // namespace

void frmKyokai::ComHelpBotn_Click()
{
    QString title, text;
    // Both casts give null when no command is active or it is of another kind, so each pointer is
    // tested before use.
    const auto* attr = dynamic_cast<const KyoAttrCommand*>(Command_Active());
    const auto* stair = dynamic_cast<const KyoStairCommand*>(Command_Active());
    const QString active = Command_Name();
    // The order of the tests decides the text. Import mode comes first, whatever command is
    // active, then the idle window. A stair command still waiting for its region is also an
    // attribute command, so it gets the region text.
    if (ImportMode()) {
        title = QStringLiteral("Jwc取込み　概要説明");
        qrt95::JwImport_HelpText(text);
    } else if (Prompt_Idle()) {
        title = QStringLiteral("領域属性　概要説明");
        text = qrt95::HelpLines_Join(kOverview);
    } else if (attr && attr->waitingRegion()) {
        title = QStringLiteral("領域属性　概要説明");
        text = qrt95::HelpLines_Join(kRegion);
    } else if (active == kCmdKyoSenOfs || active == kCmdKyoSenJitu) {
        title = QStringLiteral("柱間壁　概要説明");
        text = qrt95::HelpLines_Join(kLines);
    } else if (stair && stair->step() == KyoStairCommand::Step::KeyName) {
        title = QStringLiteral("階段名称　概要説明");
        text = qrt95::HelpLines_Join(kStairName);
    } else {
        // In any other step, such as typing a level or choosing lines to copy, the button does
        // nothing and no empty box appears.
        return;
    }
    vbui::MsgBox(text, vbui::vbOKOnly, title);
}

} // namespace plan
