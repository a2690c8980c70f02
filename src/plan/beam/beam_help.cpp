// The help button of the beam window: a short explanation of the mode or the command in progress.
#include "plan/beam/beam_commands.h"
#include "plan/beam/beam_jw_cmd.h"
#include "plan/beam/frm_beam.h"

#include "platform/ui/dialogs.h"
#include "shared/ui/forms/form_text.h"

namespace plan {

namespace {

// Lines of each text; a full-width blank stands for an empty line between paragraphs.
const char* const kJwRegion[] = {
    "取り込んだJWcadデータから梁を作図する場合、2つの方法があります。",
    "　",
    "①壁の領域内をｸﾘｯｸ",
    "　",
    "　ｸﾘｯｸ点から、半径1000の仮の円が描かれます。円に掛かる2本の線を拾い上げ、壁を決定しています",
    "　片持ち梁や単独梁の場合、簡単に作図できます。",
    "　",
    "②梁になる2本の線をｸﾘｯｸします。",
    "　",
    "　右ｸﾘｯｸで操作を元に戻すことができます。",
    "　",
    "　梁の仮線終了でJWモードからFrameqsモードにもどり、梁の実線を作図します。",
    "　",
    "　JWモードにするには、JWcad取込み→保存してあるJWcadデータとします。",
};
// Used while the window is outside import mode, no command is named active and the prompt is idle;
// each array element becomes one line of the message.
const char* const kOverview[] = {
    "梁伏図の操作は、基本は壁と同じです。ただ、「その階の足元の梁を描く」ことになります。",
    "　",
    "大梁を先に、小梁を後に描きます。壁と同じように『先付け・後付け』に注意して作図の順序を決めて下さい。",
    "　",
    "壁構造の梁作図では以下のことに注意して下さい。",
    "壁構造の地中梁は壁柱より巾が広いことが多く、柱に取り付かないハチマキ梁として描く必要があります。",
    "　",
    "これは柱を無視した梁を[作図梁]で描くということです。",
    "そのために、梁仮線のボタンに壁柱有効・無効の切り替えを組み込んであります。",
    "　",
    "壁構造で、開口部間の梁を作図する時は、通常は[柱間梁]を使うと簡単に描けます。",
    "[柱間梁]が使えないところは、[作図梁]で１本ずつ描いて下さい。",
};
const char* const kClmKan[] = {
    "[柱間梁]は２つの柱間にある梁を簡単操作で作図する機能です。",
    "　",
    "指示できるﾎﾟｲﾝﾄは[①柱芯][②柱辺の端点][③柱辺の中間点]です。",
    "　",
    "複数の柱を飛び越して指示し、複数の梁を描くことができます",
    "　",
    "[柱間梁]は整形な通り芯上のラーメン構造に向いています。通り芯からずれた梁、柱に取り付かない梁、片持ち梁、円弧梁は描けません。",
    "　",
    "壁構造の普通の梁(開口部間梁)は[柱間梁]で作図すると考えてかまいません。",
    "　",
    "壁構造の地中梁、ﾊﾁﾏｷ梁は[柱間梁]では描けません。[作図梁]で描きます。",
};
const char* const kSakuzu[] = {
    "[作図梁]は通常施工図を描く時と同じ｢通り芯からいくら｣と仮線を引いて行く操作で[作図壁]と同じです。",
    "　",
    "壁構造の地中梁が壁柱より巾広い場合、梁仮線と壁柱の辺との交点が余分に発生します。",
    "　",
    "梁仮線のボタンに壁柱有効・無効の切り替えがあります。通常は壁柱無効で作図して下さい。",
    "　",
    "梁仮線は一度に少しずつ引いて下さい。",
    "壁構造の布基礎の『先付け・後付け』にも注意して下さい。",
    "　",
    "片持ち梁の止めの線は、２本目の梁仮線を梁巾０で引いて描きます。",
};
const char* const kEnko[] = {
    "｢Frameqs｣では円弧壁や円弧梁などの作図ができます。ただ、円弧の基準線がないと描けないという制限があります。",
    "　",
    "Ｌ型梁の角が円弧になっていたり、間仕切壁の曲面出隅上の梁が円弧など、いちいち基準線作図に戻って円弧通り芯を描き足すのは面倒です。このときには丸めたい角の２つの梁を指示して半径を入力します。",
    "この操作は壁の作図でも同じです。",
};
// These lines only tell the user how names are built. The check itself runs in BemName_Confirm,
// called from BeamNameCommand::keyed, so an edit here changes no rule.
const char* const kNaming[] = {
    "梁名称のキーワードは G と Bです。前にF(地中梁)、C(片持ち)、V(ボイド)、W(壁構梁)、R(屋上)を付けることができます。",
    "　",
    "名称はキーワード、１～９の数字、自由な文字の順です。(例：G1A、FG1、WG1B)",
    "　",
    "大文字は大梁、小文字は小梁になります。",
    "　",
    "上がり梁は高さをHの後に付けます。(例：Ｇ１Ｈ６５０)",
    "小梁の場合は ｈ を使います。",
    "　",
    "梁成は梁リストで入力します。梁伏図ではスラブ上からの高さを入力します。　",
    "スラブから下がった梁はマイナスで入力します。(例：G1H-180)",
};

} // namespace

// Each branch sets a title and a text, and one message box at the end shows the pair. Import mode
// is tested first, so in that mode the name of the active command has no say.
void FrmBeam::ComHelpBotn_Click()
{
    const QString active = Command_Name();
    QString title, text;
    if (ImportMode()) {
        title = QStringLiteral("Jwc取込み　概要説明");
        // The two ways of picking are explained only while the JW command asks for a face line or
        // a region click. At its base point or second face prompt, or with another command active,
        // the import help text is used instead.
        const auto* jw = Command_As<BeamJwCommand>();
        if (jw && jw->asksRegion())
            text = qrt95::HelpLines_Join(kJwRegion);
        else
            qrt95::JwImport_HelpText(text);
    } else if (active.isEmpty() && Prompt_Idle()) {
        // Both conditions are needed: with no command but a prompt still waiting, the chain runs
        // on to the last branch and nothing is shown.
        title = QStringLiteral("梁伏図　概要説明");
        text = qrt95::HelpLines_Join(kOverview);
    } else if (active == kCmdClmKanHari) {
        title = QStringLiteral("柱間梁　概要説明");
        text = qrt95::HelpLines_Join(kClmKan);
    } else if (active == kCmdSakuzuHari) {
        title = QStringLiteral("作図梁　概要説明");
        text = qrt95::HelpLines_Join(kSakuzu);
    } else if (active == kCmd2Enko) {
        title = QStringLiteral("梁角丸め　概要説明");
        text = qrt95::HelpLines_Join(kEnko);
    } else if (active == kCmdHariName) {
        title = QStringLiteral("梁名称入力　概要説明");
        text = qrt95::HelpLines_Join(kNaming);
    } else {
        // There is no text for the width command, so a click there hides the button;
        // BeamNameCommand::start shows it again. For other commands without a text the button
        // stays and the click does nothing.
        if (active == kCmdHariHaba)
            qrt95::setShown(*ComHelpBotn, false);
        // Title and text are still empty here, so going on would open a blank message box.
        return;
    }
    vbui::MsgBox(text, vbui::vbOKOnly, title);
}

} // namespace plan
