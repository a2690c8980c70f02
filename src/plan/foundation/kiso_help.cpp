// The help texts of the foundation window.
#include "plan/foundation/kiso_help.h"

#include "plan/foundation/frm_kiso.h"
#include "plan/foundation/kiso_command_names.h"
#include "platform/ui/dialogs.h"
#include "shared/ui/forms/form_text.h"

namespace plan {

namespace {

// Lines of each text; a full-width blank stands for an empty line between paragraphs.
const char* const kJwImport[] = {
    "取り込んだJWcadデータから独立基礎を作図する場合",
    "　",
    "  独立基礎になる線を順にｸﾘｯｸします。",
    "　",
    "　右ｸﾘｯｸで操作を元に戻すことができます。",
    "　",
    "　独立基礎以外の布基礎、べた基礎には利用できません。",
};
// Shown when the command state is empty. Each entry needs its comma: two neighbouring literals
// without one would be merged into a single line.
const char* const kOverview[] = {
    "｢Frameqs｣では基礎を下の種類に分けています。",
    "　",
    "①独立基礎―→柱を支える３角形以上の通常の基礎です。",
    "②梁下布基礎→地中梁がハカマを持った布基礎です。",
    "③壁下布基礎→布基礎立上りがｽﾀﾗｯﾌﾟ配筋になっていない布基礎です。",
    "④ベタ基礎―→耐圧版です。",
    "上記４種類の基礎を同じ画面で作図します。ここで注意するのは、｢基本的には上記の順番を守って作図する。｣ということです。",
    "これらの基礎は｢同じ面にある｣という前提で作図されますから、力関係の優劣により、弱い基礎は強い基礎に干渉されます。布基礎は独立基礎を侵せませんし、ベタ基礎は独立基礎、布基礎から範囲の制限を受けます。",
    "　",
    "ただし、上記の順番を故意に変更して作図する場合もあります。本来の基礎に関係のない｢花壇｣や｢工作物｣の布基礎など、他の基礎に干渉されたくない場合、最初に｢布基礎を作図する｣こともあります。",
};
// The three numbered steps follow the order of FootingDrawCommand: base point, construction lines,
// then the outline. A change to that order has to be carried over here.
const char* const kSakuzu[] = {
    "[独立基礎]は、①基礎芯を指示",
    "　　　　　　       ②15度づつ回転する仮線で基礎の各辺を作図",
    "　　　　　　       ③[仮線終了]をｸﾘｯｸ、各辺の実線を指示(長方形は１辺だけ！)",
    "という段取りで作図します。[仮線終了]→[基礎実線]で最初に指示した第１辺は、表示される基礎リストの水平線になります。",
    "　",
    "上記①の｢基礎芯を指示｣で柱を指示すると、自動的に柱芯が発生し、そこから基礎の仮線が引けるようになります。",
    "　",
    "上記①の｢基礎芯を指示｣で通り芯交点を指示することもできます。壁構造の地中梁を杭位置で独立基礎で支えているなど、｢柱の無い位置に独立基礎がある｣などに適用します。",
    "独立基礎を作図したい位置に｢通り芯の交点｣が無い場合は[基本作業]→[基準線変更]で通り芯を描き足す必要があります。",
};
const char* const kKaiten[] = {
    "独立基礎は同じものが並んでいることが多く、当然ｺﾋﾟｰして作図できるようになっています。",
    "出来上がった独立基礎をｸﾘｯｸするだけで、向きを反対にしたり、９０度回転したりできます。",
    "　",
    "後に出てくる独立基礎ﾘｽﾄは接続する柱との組み合わせで表示されます。伏図で独立基礎を１種類しか描かない場合でも、接続する柱により複数の独立基礎リストが発生します。",
};
// One text for both the parallel and the mirrored copy, so its wording has to hold for either.
const char* const kCopy[] = {
    "コピーする独立基礎は、対角線からなる四角形の範囲内で決定されます。",
    "1度ｺﾋﾟｰ範囲に入った基礎を再度ｸﾘｯｸすると、範囲から除外したり、再び範囲に含めたりできます。[指示終了]でｺﾋﾟｰ基礎が決定されます。",
    "　",
    "｢コピーの基準となる基礎を指示｣で目的の独立基礎の｢辺｣を指示します。このとき、最初に独立基礎を描いた時の基準点がコピーの出発点となります。",
    "｢コピー先の柱、基準点を指示｣では｢柱｣または｢通り芯の交点｣を指示します。｢柱｣を指示した場合、柱芯がコピー先の基準点となります。",
};
// Serves strips under beams and strips under walls alike, and explains why the former should be
// drawn first.
const char* const kStrip[] = {
    "｢Frameqs｣では、布基礎を｢壁下｣と｢梁下｣に分けて作図します。｢壁下布基礎｣は、木造住宅の基礎、花壇・工作物の基礎などで作図することが多く、",
    "壁構造の低・中層住宅などでは｢地中梁が布基礎になっている｣場合(→梁下布基礎)も多く見られます。本プログラムでは｢壁下布基礎｣よりも｢梁下布基礎｣を先に作図することをお奨めします。",
    "　",
    "布基礎でも一度に全体を描くのではなく『先付け・後付け』に留意して描き足していくことが安全です。布基礎の全体が｢ロの字型｣の場合は、４つの布基礎を同時に決めますが、｢田の字型｣では、①外側の｢ロの字｣を決め、②中の横線布基礎を決め、③中の縦線布基礎を(２つ)決めるという段取りです。",
    "｢Ｔ型｣の場合、①横を決めて、②縦を決める。　",
    "｢Ｌ型・Ｚ型｣の場合、連続していますから、上の｢ロの字型｣と同じようにいっぺんに決めます。",
    "　",
    "｢梁下布基礎｣では布基礎の名称は梁の名称をそのまま使います。｢壁下布基礎｣の場合、布基礎名称(ｆ１，ｆ２など)を改めて付ける必要があります。",
};
const char* const kMat[] = {
    "べた基礎(耐圧版)作図では[領域べた基礎]と[境界線べた基礎]の２つの方法があります。",
    "　",
    "べた基礎範囲が長方形の場合、[領域べた基礎]で簡単に作図できます。",
    "べた基礎範囲が不定形の場合、または目的の[べた基礎の形]が得られない場合、[境界線べた基礎]で｢ベタ基礎鉄筋範囲｣の梁・布基礎の線を順に追いかけて行きます。",
    "　",
    "｢Frameqs｣では、｢ベタ基礎は地中梁や布基礎で囲まれた部分｣と考えています。ところが、ベタ基礎が地中梁から外に３００mmとか飛び出していることがあります。この場合は、この部分を｢梁下布基礎｣として作図して下さい。このときの布基礎巾は、片方が梁巾の1/2、もう片方は、梁巾の1/2＋飛び出し巾、となります。",
};
// Covers both states of the strip end work: choosing the end and typing its length.
const char* const kStripEnd[] = {
    "布基礎は、端部に独立基礎や他の布基礎がある場合、自動的に自分のﾍﾞｰｽ長さを控えて調整します。",
    "布基礎端部が行き止まりの場合、布基礎ﾍﾞｰｽを、布基礎立上壁から自動的に延ばしたり、先端に柱があれば、柱を自動的に巻き込んだりします。この自動操作が操作者の目的と合わないとき、その端部をｸﾘｯｸし、数値入力で、延ばしたり、縮めたりできます。",
};

} // namespace

// The tests run from the strongest state to the weakest, and the first match decides. For example,
// with importMode true and command equal to kCmdHeikoCopy the import text is returned, not the
// copy text.
KisoHelp KisoHelp_For(const QString& command, bool importMode)
{
    using qrt95::HelpLines_Join;
    if (importMode)
        return {QStringLiteral("Jwc取込み　概要説明"), HelpLines_Join(kJwImport)};
    // An empty command means the menu prompt here, so a caller must not pass an empty state for
    // another reason; ComHelpBotn_Click filters that case out.
    if (command.isEmpty())
        return {QStringLiteral("基礎伏図　概要説明"), HelpLines_Join(kOverview)};
    if (command == kCmdSakuzuKiso)
        return {QStringLiteral("独立基礎　概要説明"), HelpLines_Join(kSakuzu)};
    if (command == kCmdKisoKaiten)
        return {QStringLiteral("基礎回転　概要説明"), HelpLines_Join(kKaiten)};
    if (command == kCmdHeikoCopy || command == kCmdTaisyoCopy)
        return {QStringLiteral("コピー　概要説明"), HelpLines_Join(kCopy)};
    if (command == kCmdBeamCft || command == kCmdWallCft)
        return {QStringLiteral("布基礎　概要説明"), HelpLines_Join(kStrip)};
    if (command == kCmdRyoikiBeta || command == kCmdKyokaiBeta)
        return {QStringLiteral("べた基礎　概要説明"), HelpLines_Join(kMat)};
    if (command == kCmdCftEdge || command == kCmdCftExtend)
        return {QStringLiteral("布基礎端部処理　概要説明"), HelpLines_Join(kStripEnd)};
    // A state with no text of its own gets an empty title, which shown() reports as false, so the
    // button stays silent. A new command needs its own branch above to get help.
    return {};
}

void frmKISO::ComHelpBotn_Click()
{
    // The menu prompt gives the overview; with another prompt, only a command's state has a text.
    const bool idle = Prompt_Idle();
    // While the menu prompt is up the state is forced to empty, whatever PlanCommand_State would
    // return, so that the general text is chosen.
    const QString state = idle ? QString() : PlanCommand_State();
    // Without this return an unknown state would reach KisoHelp_For as an empty string and bring
    // up the general text in the middle of other work. Import mode may pass with an empty state,
    // because there the text does not depend on it.
    if (!idle && state.isEmpty() && !ImportMode())
        return;
    const KisoHelp h = KisoHelp_For(state, ImportMode());
    if (h.shown())
        vbui::MsgBox(h.text, vbui::vbOKOnly, h.title);
}

} // namespace plan
