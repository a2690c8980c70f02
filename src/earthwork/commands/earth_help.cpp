// The help button of the earthwork window.
#include "earthwork/commands/earth_help.h"

#include "earthwork/commands/earth_command.h"
#include "earthwork/commands/pit_gl_cmd.h"
#include "earthwork/frm_dokoji.h"
#include "platform/ui/dialogs.h"

#include <initializer_list>

namespace earthwork {

namespace {

// Both gap strings are plain byte literals, so each use goes through QString::fromUtf8; the
// full-width space takes more than one byte and would not survive a Latin-1 reading.
const char* const kGap = "　";
const char* const kHalfGap = " ";

// Paragraphs separated by a line of one full-width space.
QStringList spaced(std::initializer_list<const char*> paragraphs)
{
    // A gap goes in front of each paragraph except the first, so n paragraphs give 2n - 1 lines:
    // three give five, with none left at the end. Code that appends to the result has to put in
    // its own gap where it wants one.
    QStringList r;
    for (const char* p : paragraphs) {
        if (!r.isEmpty())
            r << QString::fromUtf8(kGap);
        r << QString::fromUtf8(p);
    }
    return r;
}

// Shared by the texts that have no title of their own: GL panel, click pit, point pit and
// overview.
const QString kOverviewTitle = QStringLiteral("土工事処理　概要説明");

EarthHelp glPanelHelp()
{
    return {kOverviewTitle,
            spaced({"現状ＧＬが設計ＧＬより低い場合のみ設計ＧＬよりいくら下がっているかを負の数値で入力します。",
                    "現状ＧＬを設定すると、「つぼ堀り深さ」は、その分、浅くなります。",
                    "船の「排水量」に相当する量を「発生土量」と表現しています。自動的に計算ずる発生土量は基礎部分のみです。",
                    "地下に埋設される地下１階の躯体ボリュームは「埋設躯体ライン」で設定する必要があります。",
                    "埋め戻し・残土処分・仮置き土・購入土などの数量は実際の施工環境で異なります。",
                    "「発生土量」は「土中に埋まる量」ですから設計GLからの計算となります。",
                    "現状ＧＬから設計ＧＬまで、埋め戻す作業は、本プログラムの処理対象外です。",
                    "「盛り土」が生じる土間は、現状ＧＬからの処理となります。"})};
}

EarthHelp clickPitHelp()
{
    return {kOverviewTitle,
            spaced({"ｸﾘｯｸつぼ掘り は、鉄骨・木造基礎などで「全てが布基礎」などの場合、全自動つぼ掘りの作業順序によっては、",
                    "根切り作図がうまくいかないことがあります。マウスクリックすることにより、根切の順番を操作者が決める",
                    "ことができます。独立基礎数や地中梁数がある程度少ない場合、ｸﾘｯｸつぼ掘りを試して下さい。",
                    "ｸﾘｯｸ順番が大切です。独基礎→布基礎→地中梁、ベタ基礎は最後で土間は「鋤取り盛り土」ですが",
                    "特に布基礎・地中梁の「ｸﾘｯｸあとさき」が大事です。"})};
}

EarthHelp pointPitHelp()
{
    return {kOverviewTitle,
            spaced({"点指示つぼ掘り は「全自動つぼ堀り」の処理が不完全な場合、「つぼ堀りの抜けた部材」を",
                    "指示しマウス操作でつぼ堀り範囲を作図します。",
                    "「全自動つぼ堀り」を行わない状態で「点指示つぼ掘り」をできますが、現状ＧＬの設定が、",
                    "できないので注意してください。"})};
}

EarthHelp overviewHelp()
{
    QStringList lines = spaced(
        {"｢Frameqs｣の土工事処理は以下の操作を行います。",
         "①土工事処理を行う「階」を決定します。→通常は基準階(1階)です。階別に土工事処理を行うことはできません。",
         "②「敷地境界」も無く、「総堀」も無い場合、いきなり「全自動つぼ堀」をクリックするだけです。",
         "③以前の積算基準での「残土巾1㍍以内は･･･」の規定は新基準では無視するようになっています。",
         "④総堀ラインが敷地いっぱいにわたる基礎の場合、敷地境界線は不要です。総堀ラインだけで対応できます。",
         "⑤総堀ラインは「躯体から1㍍のゆとり巾」に関係なく自由に作図できます。",
         "⑥地下のある建物で総堀ラインを作図した場合、埋設躯体の作図も必要になります。ご注意ください。",
         "⑦土間鋤き取りは「つぼ堀り」を行った後、｢土間鋤き取｣→｢土間鋤き取(領域)｣で該当領域をクリックして行います。",
         "⑧根切り図面出力ではプリンタ機種によりカラー印刷や拡大印刷ができます。ただし、"});
    // This continues the sentence that the last paragraph breaks off, so it is appended after
    // spaced() and no gap line parts the two. Nine paragraphs make 17 lines, and this one is the
    // 18th.
    lines << QStringLiteral("　Windowsのプリンタ設定プロパティで拡大印刷の設定をご自分でして下さい。");
    return {kOverviewTitle, lines};
}

EarthHelp soutaiTenHelp()
{
    return {QStringLiteral("相対点　概要説明"),
            spaced({"「土工事環境」の[敷地境界ﾗｲﾝ][総堀り][埋設躯体外壁ﾗｲﾝ]を描くために「補助点･線」が必要です。",
                    "「相対点」は、通り芯の交点、基礎や地中梁など躯体の角点(かどてん)を指示し、",
                    "　　　　　その点からの相対座標　例→５０００，-２０００(右に5000、下に2000)などと入力します。",
                    "　　　　　相対点は主に「敷地境界ﾗｲﾝ」の補助線を描くため使います。"})};
}

EarthHelp heikoHelp()
{
    return {QStringLiteral("平行補助線　概要説明"),
            spaced({"「土工事環境」→[敷地境界ﾗｲﾝ][総堀り][埋設躯体外壁ﾗｲﾝ]を描くための命令です。",
                    "平行補助線の基線は、通り芯、基礎線、地中梁線、のどれを選んでもかまいません。",
                    "平行補助線の方向が定まり、赤い矢印が表示された位置に、印刷図面に寸法が表示されます。"})};
}

EarthHelp sekouHelp()
{
    QStringList lines = spaced({"工事敷地がせまい場合、他人の敷地を掘削するわけにはいきません。",
                                "元設計図の敷地求積などを参考に敷地境界線を描く必要があります。", "注意するのは",
                                "例えば、道路に面した部分だけ敷地境界線の制限を受ける場合でも、残りの面を",
                                "影響のない適当な距離に敷地ラインを作図し、最終的に「閉じた図形」にすることです。"});
    // spaced() leaves no gap at the end, so the first of these two closes the last paragraph and
    // the second widens the break. The half-width gap further down fills a line too, since text()
    // joins the list entry by entry.
    lines << QString::fromUtf8(kGap) << QString::fromUtf8(kGap)
          << QStringLiteral("敷地境界線全体に土留めを巡らし、総堀りを行うような場合、敷地ライン作図は必要なく")
          << QString::fromUtf8(kGap) << QStringLiteral("総堀ライン作図だけで結構です。") << QString::fromUtf8(kHalfGap)
          << QStringLiteral("敷地ライン作図は1つの「閉じた図形」しか描くことはできません。");
    return {QStringLiteral("敷地ライン作図　概要説明"), lines};
}

EarthHelp souHoriHelp()
{
    QStringList lines = spaced({"本プログラムで自動処理を行うのは「つぼ堀り」だけです。",
                                "総堀りを行う場合、総掘り範囲を作図し、総掘り深さを入力する必要があります。",
                                "複数の総掘り範囲を指定できます。",
                                "また、建物の地下のある部分だけを総掘り範囲として指定できます。",
                                "地下のない通常の建物全体を総掘り範囲指定し、地中梁底までの深さを",
                                "入力した後に残りの根切りを「全自動つぼ堀り」を行う、などの操作により、",
                                "つぼ堀だけの場合と総堀り・つぼ堀りを組み合わせた土工事数量算出ができます。"});
    lines << QString::fromUtf8(kHalfGap) << QStringLiteral("この場合、埋設躯体外壁ﾗｲﾝの設定は必要ありません。")
          << QString::fromUtf8(kHalfGap)
          << QStringLiteral("地下がある場合は総掘りﾗｲﾝ作図のあとで埋設躯体外壁ﾗｲﾝを作図する必要があります。");
    return {QStringLiteral("総掘りライン作図　概要説明"), lines};
}

} // namespace

// The first match wins, so the order of the tests decides the text when several conditions hold.
// With the GL panel shown, neither the command nor the prompt is looked at.
std::optional<EarthHelp> EarthHelp_For(bool glPanelShown, const QString& command, bool idlePrompt)
{
    if (glPanelShown)
        return glPanelHelp();
    if (command == QStringLiteral("ｸﾘｯｸつぼ掘り"))
        return clickPitHelp();
    if (command == QStringLiteral("点指示つぼ掘り"))
        return pointPitHelp();
    // Placed after the two pit names and before the four drawing commands: a pit name gets its own
    // text even while the prompt is idle, whereas kCmdHeiko with an idle prompt gets the overview.
    if (idlePrompt)
        return overviewHelp();
    if (command == kCmdSoutaiTen)
        return soutaiTenHelp();
    if (command == kCmdHeiko)
        return heikoHelp();
    if (command == kCmdSekouLine)
        return sekouHelp();
    if (command == kCmdSouHoriLine)
        return souHoriHelp();
    // A command without a text gives an empty result, which the button handler turns into no
    // message box at all.
    return std::nullopt;
}

void FrmDokoji::ComHelpBotn_Click()
{
    // The panel pointer is tested before Shown() is called, so a window without the panel counts
    // as one with it closed.
    const std::optional<EarthHelp> h =
        EarthHelp_For(PictureNowGLset && PictureNowGLset->Shown(), PlanCommand_State(), Prompt_Idle());
    if (h)
        vbui::MsgBox(h->text(), vbui::vbOKOnly, h->title);
}

} // namespace earthwork
