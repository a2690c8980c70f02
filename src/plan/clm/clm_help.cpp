// The help button of the column window: a short explanation of what the user is doing.
#include "plan/clm/frm_clm.h"

#include <QStringList>

#include "platform/ui/dialogs.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/form_text.h"

namespace plan {

namespace {

// Lines of each text; a full-width blank stands for an empty line between paragraphs.
const char* const kJwWays[] = {
    "取り込んだJWcadデータから柱を作図する場合、2つの方法があります。",
    "　",
    "①柱の領域内をｸﾘｯｸ",
    "　",
    "　ｸﾘｯｸ点から、→↑←↓に仮の直線が伸び、その直線と交わる、一番近い線が選ばれて自動的に柱を作図します｡",
    "　ｸﾘｯｸ点の位置によっては、とんでもない領域が決定されます。",
    "　",
    "②柱になる線を順にｸﾘｯｸします。",
    "　",
    "　右ｸﾘｯｸで操作を元に戻すことができます。",
    "　",
    "　不定形な柱(ホームベース形とか角が欠けているなど)のとき使用します。",
    "　",
    "　壁柱の場合、線を順にｸﾘｯｸしてL字形やその他壁柱の形に描かないよう注意して下さい。",
    "　壁柱の場合、領域内ｸﾘｯｸの方が正しく操作できると思います。",
};
// Chosen by the idle prompt, before the command names are looked at.
const char* const kOverview[] = {
    "｢Frameqs｣はＲＣ造のラーメン構造・壁構造の両方に対応できます。ラーメン構造と壁構造が混在した建物や、塔屋だけが壁構造とか、ラーメン構造でも階段を支える中壁をＩ型の壁柱として作図したい、などにも対応できます。",
    "　",
    "通常の｢ﾗｰﾒﾝ構造柱｣のほかに｢壁柱(合成柱)｣という概念をつくりました。壁柱は四角形を連続して重ね合わせるように作図し、名称を付けようとｸﾘｯｸしたときにプログラム内部で自動的にＩ型、Ｌ型､Ｔ型、＋型、Ｅ型、Ｚ型、工型、王型など壁構造で生じる様々の形に合成します",
    "　",
    "柱の作図方法も、長方形柱を数値入力と柱の芯位置指示の２ｱｸｼｮﾝで簡単に作図する「置き柱」と柱の仮線を引いて作図する「作図柱」の２つの方法を準備しました。ラーメン構造では「置き柱」を、壁構造では｢作図柱｣を使う頻度が多いと思います。壁柱をお試しになる場合はＬ型の壁柱などから作図して下さい。",
    "　",
    "なお、柱作図では円弧などの曲面を含むラーメン構造柱、壁柱は作図できません。（円柱はＯＫ）",
    "　",
    "円柱は、名前を入力する前に、ﾒﾆｭｰの[円柱に変更]命令をｸﾘｯｸします。",
};
// Text for kCmdOkiCLM. In its worked entry the offsets add up to the column size: 75 + 525 = 600
// wide and 75 + 725 = 800 high.
const char* const kOkiCLM[] = {
    "置き柱は『通り芯交点からの柱の振り分け寸法』を入力して簡単に柱を作図する方法です。",
    "　",
    "通り芯交点を指示→柱芯の位置を指示→Ｗ×Ｈ寸法を指示と操作します。寸法入力で７５×５２５と入力すると、斜め・水平・鉛直・芯振り分けなど｢田の字｣ｸﾞﾘｯﾄﾞを連想した場合の９種類の柱配置全部に対応できます。７５×５２５入力で柱芯ど真ん中に配置できるのがミソです。",
    "長方形の場合、Ｗ×Ｈ寸法を[７５，５２５×７５，７２５]を一度入力すると６００×８００の柱を７５の逃げ寸法で配置します。",
    "　",
    "Ｗ×Ｈ寸法を[６００]、あるいは[６００×８００]とした場合、柱芯位置をずらしても『芯納まりの柱』となります。",
};
// Text for kCmdSakuzuCLM. The four temporary lines it asks for match ClmKari_Close, which builds a
// part from exactly four crossings.
const char* const kSakuzuCLM[] = {
    "作図柱は基準線からの逃げ寸法による仮線を引いて［仮線終了］で柱を作図します。１個だけ柱を描くためには４本の仮線が必要です。通り芯のｸﾞﾘｯﾄﾞが整然とした建物では仮線の引き方によって複数の柱を同時に作図することもできます。",
    "　",
    "長方形でない多角形の柱・菱形の柱は作図柱でないと描けません。基準線にない角度の仮線を引きたい場合は、基準線を指示し、仮線の方向を指示する時に、当該柱の内部にある基準線の交点をｸﾘｯｸすると基準線軸が回転するようになります。この操作は「Frameqs」の以後の作図操作に共通です。",
    "　",
    "柱名称は通常Ｃ？の形で入力します。壁構造の壁柱の場合ｗＣ？で入力します。ところが、階段の中壁を壁柱にしたいなど、Ｉ型(縦棒一本か横棒一本)柱の場合は通常の柱と同じＣ？で名称を聞いてきます。この柱を[壁柱]として処理したい場合は、Ｃ？表示を無視して、最初にｷｰﾎﾞｰﾄﾞの[Ｗ]をｸﾘｯｸして下さい。Ｃ？がｗＣ？に変わります。",
    "　",
    "壁柱を描こうとしてＬ型(６角形)や工型(12角形)を[作図柱]で直接描くのは間違いです。この場合は柱名称入力時にＷｸﾘｯｸしたとき、警告メッセージが表示されます。Ｉ型でない壁柱は『四角形を継ぎ重ねて描く』ことをご理解下さい。",
};
// Text for kCmdClmName. The last line works out the number after H: 500 above ground level less
// the step of 200 leaves 300.
const char* const kClmName[] = {
    "柱名称は通常Ｃ？の形で入力します。壁構造の壁柱の場合ｗＣ？で入力します。ところが、ﾗｰﾒﾝ構造でも階段の中壁を｢壁柱｣にしたいなど、Ｉ型(縦棒一本か横棒一本)柱の場合は、ﾗｰﾒﾝ柱と同じＣ？で名称を聞いてきます。この柱を[壁柱]として処理したい場合は、Ｃ？表示を無視して、最初にｷｰﾎﾞｰﾄﾞの[Ｗ]をｸﾘｯｸして下さい。Ｃ？がｗＣ？に変わります。",
    "　",
    "上記以外の場合、キーボードに表示される[Ｃ]や[ｗＣ]はそのまま使用して下さい。",
    "　",
    "[作図柱]でＬ型(６角形)や工型(12角形)を描き、[壁柱]にしようとして[Ｗ]をｸﾘｯｸすると警告メッセージが表示されます。Ｉ型でない壁柱は『四角形を継ぎ重ねて描く』ことをご理解下さい。",
    "　",
    "柱が鉄骨構造の基礎だけを積算した場合の半柱・増築柱・または最屋上階にある柱の場合、柱名称の後ろに[Ｈ？？？？]を付ける必要があります。",
    "たとえば、初期設定でＧＬ～ＣＬに段差２００として、元図面の基礎リストに鉄骨基礎柱の高さが『ＧＬから５００』と表示されている場合、ここの柱名称は［Ｃ１Ｈ3００］(500-200=300)となります。",
};

// N is deduced from the array, so a text can gain or lose lines without a count to keep in step.
template <size_t N>
QString joined(const char* const (&lines)[N])
{
    QStringList l;
    for (const char* line : lines)
        l << QString::fromUtf8(line);
    // The separator goes between lines only: three lines give two carriage returns and none at the
    // end.
    return l.join(QLatin1Char('\r'));
}

} // namespace

// Picks the text from the window's state, and the first match wins: import mode, told by the
// background colour, then the idle prompt, then the active command's name. The argument is
// ignored.
void frmCLM::ComHelpBotn_MouseDown(int)
{
    // The prompt on display serves as the state here, so rewording the idle prompt or the
    // area-click prompt also changes which help appears.
    const QString prompt = qrt95::formState().CmdIfmText;
    QString title, text;
    if (BackColor() == kClmJwModeBack) {
        title = QStringLiteral("Jwc取込み　概要説明");
        if (prompt.contains(QStringLiteral("領域ｸﾘｯｸ")))
            text = joined(kJwWays);
        else
            qrt95::JwImport_HelpText(text);
    } else if (prompt == qrt95::kIdlePrompt) {
        // Tested ahead of the command names, so the general text wins at the idle prompt whatever
        // name Cmd holds.
        title = QStringLiteral("柱作図　概要説明");
        text = joined(kOverview);
    } else if (Cmd.CmdName == kCmdOkiCLM) {
        title = QStringLiteral("置き柱　概要説明");
        text = joined(kOkiCLM);
    } else if (Cmd.CmdName == kCmdSakuzuCLM) {
        title = QStringLiteral("作図柱　概要説明");
        text = joined(kSakuzuCLM);
    } else if (Cmd.CmdName == kCmdClmName) {
        title = QStringLiteral("柱名称　概要説明");
        text = joined(kClmName);
    } else {
        // Other commands have no text here; returning keeps an empty message box from opening.
        return;
    }
    vbui::MsgBox(text, vbui::vbOKOnly, title);
}

} // namespace plan
