// The help button of the wall window: a short explanation of the command in progress.
#include "plan/wall/frm_wall.h"
#include "plan/wall/wall_jw_cmd.h"

#include "platform/ui/dialogs.h"
#include "shared/ui/forms/form_text.h"

namespace plan {

namespace {

// Lines of each text; a full-width blank stands for an empty line between paragraphs.
const char* const kOverview[] = {
    "本プログラムでは壁の作図でも２通りの作図方法を準備しました。[作図壁]と[柱間壁]です。",
    "　",
    "それぞれの詳細はメニューの中で説明しますが、大切なのは、どの壁を先に、どの壁を後に描くかという作図の順序、『先付け・後付け』の考え方です。",
    "　",
    "柱と柱の間の壁は柱に取り付き、間仕切壁はそれを受ける壁に取り付きます。",
    "ラーメン構造では柱間の壁を先に描いてから間仕切壁を、壁構造では外壁を先に描いてから内壁を描いて下さい。",
    "全体が布基礎の建物では、基礎伏図の布基礎の配置を確かめてから作図の順序を決めて下さい。順序を誤ると思わぬ図になることがあります。",
    "　",
    "腰壁・立上り壁は[壁の属性]で数値入力することにより、立上りの壁高さとなります。特に最屋上に壁を作図した場合、立上りの数値を入れないと次に進めないようになっています。",
};
// Shown while kCmdClmKan is the active command.
const char* const kClmKan[] = {
    "[柱間壁]は２つの柱間にある壁を簡単操作で作図する機能です。",
    "　",
    "①指示できる３箇所の点があります。柱の端点・柱辺の中間点・柱芯の３つです。",
    "②柱端点～柱端点・辺の中間点～辺の中間点・柱芯～柱芯・柱端点～柱芯など、２端点を結ぶ線を引きます。",
    "③結んだ線を横断するようにﾏｳｽをゆっくり動かすと、芯振り分けか、偏り壁かの表示ﾗｲﾝが出ます。",
    "④｢芯振り分け｣ならﾗｲﾝ上で、｢偏り壁｣なら壁の有る位置でｸﾘｯｸし、壁位置を決定します。",
    "⑤表示された電卓で壁厚を入力します。",
    "　",
    "一番左の柱と一番右の柱を指示すると、間の柱を飛ばして複数の壁を一度に作図します。",
    "柱端点・辺の中間点・柱芯が指示しにくいときは、[拡]で拡大して指示して下さい。",
    "通り芯からずれた壁、柱に取り付かない間仕切壁、袖壁は[柱間壁]では作図できません。[作図壁]で作図して下さい。",
    "円弧壁も[柱間壁]では作図できません。[作図壁]で作図して下さい。",
};
// Shown while kCmdSakuzuWall is active. The numbered steps follow the order of that command's
// prompts, so a change of its steps needs a change here.
const char* const kSakuzu[] = {
    "[作図壁]は通常施工図を描く時と同じ操作をします。",
    "　",
    "①基準線を指示し、壁の不動面のある方向を指示する。",
    "②壁厚の方向を指示し、表示された電卓で壁厚さを入力する。(１組の壁仮線終了)",
    "③必要に応じ上記①～②を繰り返します。(Ｌ型→２回・Ｚ型→３回・コ型→３回など）",
    "④[仮線終了]をｸﾘｯｸし、壁の始点・終点を指示して実線を決めていきます。",
    "⑤[実線終了]で自動的に端部処理を行います。",
    "　",
    "壁仮線は一度に少しずつ引き、作図の順序（先付け・後付け）に気を付けて下さい。",
    "Ｌ型・Ｚ型・コ型の壁は連続した壁です。必要な組数の壁仮線を引き、[実線]で形を決めて下さい。",
    "Ｔ型の場合、突き当たられる壁を先に（先付け）、突き当たる壁を後に（後付け）作図します。",
    "　",
    "袖壁の場合、１組の壁仮線を引いた後、それを横切る基準線を指示して①を行い、②で壁厚を０とします。１本目と２本目の壁仮線が重なり、袖壁の「止めの線」になります。",
};
// Shown while kCmdEnko is active.
const char* const kEnko[] = {
    "｢Frameqs｣では円弧壁や円弧梁などの作図ができます。ただ、円弧の基準線がないと描けないという制限があります。",
    "　",
    "バルコニー立上りの角の丸みや、間仕切壁の曲がった角などは、円弧の基準線がなくても、角の２つの壁を指示して半径を入力すれば作図できます。",
    "この操作は後に出てくる、梁の作図でも同じです。",
};
// Shown while kCmdWallZokusei is active. The last paragraph matters to users: an empty entry
// clears an attribute, a zero does not.
const char* const kZokusei[] = {
    "｢通常壁と立上り壁の区別｣、｢同じ壁厚でも配筋の違う壁の区別｣、を行います。",
    "　",
    "属性を入力しない壁の高さは、①階高、②壁の上下の領域のレベル、③梁下の壁かどうか、④上がり梁・地中梁の上の壁かどうか、から決まります。",
    "その壁が立上り壁の場合、入力した数値で壁高さを決めます。塔屋屋上階に壁を作図し、壁高さを入力しないで次に移ろうとすると、警告メッセージが表示されます。塔屋のある建物の最屋上から１階下のＲ階の立上り壁を数値を入れ忘れた場合、塔屋の階高さで壁を計算することになります。御注意下さい",
    "　",
    "同じ壁厚でも配筋が違う場合、表示されたキーボードのアルファベットをクリックして下さい。この操作で指示した壁に１５０Ａ・１５０Ｂなどという名称が発生します。",
    "　",
    "立上がり壁は立ち上がりの数値別に壁リストが発生します。通常は立上がりの数値だけ入力すればＯＫです。",
    "　",
    "同じ壁厚、同じ高さの立ち上がり壁で、さらに配筋を区別する場合、アルファベットを頭に付け、続けて高さの数字を入力（→Ａ１５００）などと入力します。",
    "　",
    "指定を解除する場合、［０Ret］ではなく「空Ret」として下さい。",
};

// Shown in import mode only while the JW command accepts either a line or a click inside a region;
// its two numbered methods are those two kinds of click.
const char* const kJwPick[] = {
    "取り込んだJWcadデータから壁を作図する場合、2つの方法があります。",
    "　",
    "①壁の領域内をｸﾘｯｸ",
    "　",
    "　ｸﾘｯｸ点から、半径300の仮の円が描かれます。円に掛かる2本の線を拾い上げ、壁を決定しています",
    "　袖壁や単独壁の場合、簡単に作図できます。",
    "　",
    "②壁になる2本の線をｸﾘｯｸします。",
    "　",
    "　右ｸﾘｯｸで操作を元に戻すことができます。",
    "　",
    "　壁の仮線終了でJWモードからFrameqsモードにもどり、壁の実線を作図します。",
    "　",
    "　JWモードにするには、JWcad取込み→保存してあるJWcadデータとします。",
};

} // namespace

void frmWALL::ComHelpBotn_MouseDown(int)
{
    // With no active command the name is empty and matches none of the command names compared
    // below.
    const QString active = Command_Active() ? Command_Active()->name() : QString();
    QString title, text;
    // The mode is tested before the command names, so an ordinary command's text cannot appear
    // while imported lines are in use.
    if (ImportMode()) {
        // The drafting-program mode, whatever command is shown.
        title = QStringLiteral("Jwc取込み　概要説明");
        // Null when the active command is of another type; the general import text is then used.
        // The same text serves the JW command while it waits for a base point or for a particular
        // line of a pair.
        const auto* jw = Command_As<WallJwCommand>();
        if (jw && jw->asksRegion())
            text = qrt95::HelpLines_Join(kJwPick);
        else
            qrt95::JwImport_HelpText(text);
    } else if (Prompt_Idle()) {
        // An idle prompt gets the general text, and is tested before the names because a command
        // may still be active then.
        title = QStringLiteral("壁作図　概要説明");
        text = qrt95::HelpLines_Join(kOverview);
    } else if (active == kCmdClmKan) {
        title = QStringLiteral("柱間壁　概要説明");
        text = qrt95::HelpLines_Join(kClmKan);
    } else if (active == kCmdSakuzuWall) {
        title = QStringLiteral("作図壁　概要説明");
        text = qrt95::HelpLines_Join(kSakuzu);
    } else if (active == kCmdEnko) {
        title = QStringLiteral("壁角丸め　概要説明");
        text = qrt95::HelpLines_Join(kEnko);
    } else if (active == kCmdWallZokusei) {
        title = QStringLiteral("壁属性入力　概要説明");
        text = qrt95::HelpLines_Join(kZokusei);
    } else {
        // Other commands have no text, so the button shows no box for them.
        return;
    }
    // Every branch that gets here has set the title and gone through the step that fills the text.
    vbui::MsgBox(text, vbui::vbOKOnly, title);
}

} // namespace plan
