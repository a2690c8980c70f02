/*
 * Holds fixed reference values in one namespace: UTF-16 strings built by QStringLiteral, then
 * colours as packed integers. The values are inline, so several test sources can include them and
 * still share one definition of each. Nothing here calls program code, and each value is spelled
 * out even where another group has the same words. QString equality compares every character, so
 * spaces, full-width or half-width forms and closing punctuation all count.
 */
#pragma once
// The texts and colours the program shows, written out: a test compares with these, never with the
// constants of the code under test, so a changed caption, prompt or colour fails a test.
#include <QString>

#include <cstdint>

namespace want {

// cadpick/app
inline const QString kCadzFileName = QStringLiteral("CADZFile.txt");

// cadpick/files
inline const QString kJwwNotJww = QStringLiteral("Ｊｗｗ形式のファイルではありません");
inline const QString kJwwBadVersion = QStringLiteral("対応しているバージョンのファイルではありません");
inline const QString kJwwBadHead = QStringLiteral("ヘッド情報読み込みエラーです。");
inline const QString kJwcBadData = QStringLiteral("データに不具合があります。");
// Same words as kJwwBadVersion. A test that compares only the text cannot tell which of the two
// messages it got.
inline const QString kJwcBadVersion = QStringLiteral("対応しているバージョンのファイルではありません");
inline const QString kJwwBadClass = QStringLiteral("データ形式が不正です。");
// Begins with the words of kJwwBadClass and adds a part in full-width brackets. A check that the
// text merely starts with or contains the shorter message would accept this one too, so equality
// is needed to keep them apart.
inline const QString kJwwBadListClass = QStringLiteral("データ形式が不正です。（ブロック定義データ）");
inline const QString kJwwBadListTag = QStringLiteral("ブロック定義データに不具合があります。");
// Equal to kJwcBadData character for character, while kJwwBadListTag differs by naming the block
// definition data in front.
inline const QString kJwwBadTag = QStringLiteral("データに不具合があります。");
inline const QString kJwwCut = QStringLiteral("データが途中で切れています。");

// earthwork/print
inline const QString kNGRPlanTitle = QStringLiteral("根切り計画図");

// lists/column
inline const QString kItemLabelPlace = QStringLiteral("壁柱フープ副筋表示位置");
inline const QString kItemShape = QStringLiteral("フープ筋形状指定");
// The letters ＭＳ are full-width. A name typed with ASCII "MS" is a different string and would not
// compare equal.
inline const QString kPaperFont = QStringLiteral("ＭＳ 明朝");

// lists/common
inline const QString kCardListPrompt = QStringLiteral(" リスト入力するデータ画面をクリックして下さい ");
// The space at each end belongs to the prompt. Trimming it here, or trimming only one side of a
// comparison, makes the two differ.
inline const QString kListCopyPrompt = QStringLiteral(" コピーするデータ画面をクリックして下さい ");
inline const QString kListIdleSheetPrompt = QStringLiteral(" 入力する項目をクリックして下さい ");
inline const QString kListMincho = QStringLiteral("ＭＳ 明朝");

// plan/area
inline const QString kCmdAreaDelete = QStringLiteral("領域削除");
// The katakana are half-width here, and QString equality does not fold them to the full-width
// forms. Retyping the caption with ライン would break a match.
inline const QString kCmdJwPick = QStringLiteral("JWﾗｲﾝ取込み");
inline const QString kCmdKyoSenJitu = QStringLiteral("領域境界実線作図");
inline const QString kCmdKyoSenOfs = QStringLiteral("領域境界線作図");
inline const QString kCmdLevelRyoiki = QStringLiteral("水平レベル(領域)");
inline const QString kCmdTaisyoCopy = QStringLiteral("対称コピー");
inline const QString kKyoJwPickPrompt = QStringLiteral("取り込むJW線を指示して下さい");

// plan/beam
inline const QString kCmdHariHaba = QStringLiteral("梁巾表示");
inline const QString kCmdJwBeam = QStringLiteral("JW梁作図");
inline const QString kCmdKariBem = QStringLiteral("梁実線作図");
inline const QString kJwBasePointPrompt = QStringLiteral("基準点を指示して下さい");   // also wall, foundation
inline const QString kJwGuideLabel = QStringLiteral("領域内ｸﾘｯｸでダブル仮線引けます");
// Ends with an ASCII question mark inside the brackets, whereas the otherwise similar
// kClmJwIdlePrompt has the full-width ？. Copying the ending from one to the other changes the
// expected text.
inline const QString kJwPickPrompt = QStringLiteral("梁１線を指示(領域ｸﾘｯｸで決定?)");

// plan/column
inline const QString kClmComposeTitle = QStringLiteral("柱合成エラー");
inline const QString kClmJwIdlePrompt = QStringLiteral("柱１線を指示(領域ｸﾘｯｸで決定？)");
inline const QString kClmTooManyCorners = QStringLiteral("柱の角数が多過ぎます。");
inline const QString kCmdClmName = QStringLiteral("柱名称入力");
inline const QString kCmdJwCLM = QStringLiteral("JW柱作図");
inline const QString kCmdOkiCLM = QStringLiteral("置き柱");
inline const QString kCmdSakuzuCLM = QStringLiteral("作図柱");
inline const QString kCmdScale = QStringLiteral("縮尺設定");

// plan/door
inline const QString kCmdDoorBango = QStringLiteral("建具番号");
inline const QString kCmdDoorCopy = QStringLiteral("建具コピー");
// Has a leading space but none at the end, where it closes with a full stop instead. The list
// prompts above have a space on both sides.
inline const QString kDoorKigoPlacePrompt = QStringLiteral(" 建具記号表示位置を指示して下さい。");
inline const QString kDoorKigoPrompt = QStringLiteral(" ？の建具記号を入力して下さい。");

// plan/foundation
inline const QString kCmdBeamCft = QStringLiteral("梁下布基礎");
inline const QString kCmdBetaName = QStringLiteral("べた基礎名称");
inline const QString kCmdCftExtend = QStringLiteral("布基礎延長");
inline const QString kCmdJwKiso = QStringLiteral("JW独基礎作図");
inline const QString kCmdKobetuKill = QStringLiteral("個別削除");
inline const QString kCmdRyoikiBeta = QStringLiteral("領域べた基礎");
inline const QString kCmdWallCft = QStringLiteral("壁下布基礎");
inline const QString kFootingAddTitle = QStringLiteral("独立基礎作図エラー");
// [Ret] and the arrows are visible characters of the example shown to the user, not key codes or
// control characters.
inline const QString kFootingNamePrompt = QStringLiteral("基礎名称を入力(例→F1[Ret] F2[Ret] F3A[Ret])");
inline const QString kMatAddTitle = QStringLiteral("べた基礎領域指定エラー");
inline const QString kMatCornersMessage = QStringLiteral("べた基礎の角数が多すぎます。");
inline const QString kMatOverlapMessage = QStringLiteral("前のべた基礎領域と重なりました");
// The quotation marks around 境界線 are the half-width ｢ ｣, unlike the full-width 「 」 used in
// kLegendRefusedText.
inline const QString kMatTraceMessage = QStringLiteral("べた基礎領域を作成できません。｢境界線｣で試して下さい。");
inline const QString kStripAddTitle = QStringLiteral("布基礎作図エラー");

// plan/grid
inline const QString kCmdScaleSetting = QStringLiteral("縮尺設定");

// plan/slab
inline const QString kCmdBeamKanKyokai = QStringLiteral("梁間床版(境界)");
inline const QString kCmdBeamKanRyoiki = QStringLiteral("梁間床版(領域)");
// Differs from kCmdBeamKanRyoiki by the single character 壁, so a partial match on the shared
// ending (領域) cannot separate the two commands.
inline const QString kCmdBeamWallRyoiki = QStringLiteral("梁壁間床版(領域)");
inline const QString kCmdKyokaiDeleteRect = QStringLiteral("境界線矩囲削除");
inline const QString kCmdKyokaiJitu = QStringLiteral("ボイド境界実線作図");
inline const QString kCmdKyokaiSen = QStringLiteral("ボイド境界線作図");
inline const QString kCmdPriSetLine = QStringLiteral("ボイド用既定補助線");

// plan/wall
inline const QString kCmdClmKan = QStringLiteral("柱間壁");
inline const QString kCmdJissen = QStringLiteral("壁実線作図");
inline const QString kCmdJwWall = QStringLiteral("JW壁作図");
inline const QString kCmdSakuzuWall = QStringLiteral("作図壁");
inline const QString kCmdWallSunpo = QStringLiteral("壁厚表示");
inline const QString kCmdWallZokusei = QStringLiteral("壁属性入力");
inline const QString kTaiSyouOverlapText = QStringLiteral("前の壁と重なりました。対称コピーを中止します。");

// platform/ui
inline const QString kGothic = QStringLiteral("ＭＳ ゴシック");
inline const QString kMincho = QStringLiteral("ＭＳ 明朝");

// semiframe/commands
inline const QString kCmdClmKanWall = QStringLiteral("柱間壁");
// The same caption as kCmdDoorBango in the plan/door group. Each group keeps its own copy, so one
// can change without altering what tests of the other expect.
inline const QString kCmdDoorNumber = QStringLiteral("建具番号");
inline const QString kCmdDoorType = QStringLiteral("建具タイプ");
inline const QString kCmdJituLine = QStringLiteral("壁実線作図");
inline const QString kCmdKuiDelete = QStringLiteral("矩囲削除");
inline const QString kCmdVezPrint = QStringLiteral("準躯体画面印刷");
inline const QString kCmdWallHeight = QStringLiteral("壁高さ入力");
inline const QString kJituLinesEnd = QStringLiteral("壁実線終了");
// Only 仮 against 実 separates this from kJituLinesEnd.
inline const QString kKariLinesEnd = QStringLiteral("壁仮線終了");

// shared/model
inline const QString kAreaArch = QStringLiteral("アーチ");
inline const QString kAreaLevel = QStringLiteral("水平");
inline const QString kAreaSloped = QStringLiteral("斜版");
inline const QString kAreaStairs = QStringLiteral("階段");
inline const QString kBemZendan = QStringLiteral("全断");
// Starts with a closing bracket and ends with a space, so it is the tail of a longer title.
// Compare it with the end of a title, not with the whole.
inline const QString kConcFormTitleEnd = QStringLiteral("】ｺﾝｸﾘｰﾄ･型枠計算書 ");
inline const QString kFormulaError = QStringLiteral("ERROR");
// The gap after 土間 is a full-width space, but the one at the end is an ordinary space.
inline const QString kGravelSlabTitleEnd = QStringLiteral("】土間　捨ｺﾝ砂利計算書 ");
inline const QString kJwBeamPrefix = QStringLiteral("JwBeam");
inline const QString kJwClmPrefix = QStringLiteral("JwCLM");
// The three prefixes differ in letter case: "JwBeam" and "JwWall" are mixed, "JwCLM" ends in
// capitals. QString comparison is case-sensitive by default, so "JwClm" would not match.
inline const QString kJwWallPrefix = QStringLiteral("JwWall");
inline const QString kRebarTitleEnd = QStringLiteral("】鉄 筋 計算書 ");
inline const QString kSlbPipeVoidMessage = QStringLiteral("パイプ型ボイドで配力筋をA/B型にできません");
// The limits 0 and 20 are part of the sentence, so rewording them in the program fails a
// comparison with it.
inline const QString kTallyRateRefusedText = QStringLiteral("割増率は0～20の数値で入力して下さい。");

// shared/ui
inline const QString kBusyText = QStringLiteral("．．．しばらくお待ち下さい．．．");
inline const QString kIdlePrompt = QStringLiteral(" メニューの命令をクリックして下さい ");
inline const QString kJwNoAnswerText =
    QStringLiteral("JWからのデータを待ちましたが、時間内に届きませんでした。JWの処理が終わってから、もう一度取り込んでください。");
inline const QString kJwNoDataText =
    QStringLiteral("JWからのデータがありません！、JW画面で、データ抽出、基準点変更、コピー、の操作を行ってください。");
inline const QString kSheetFontName = QStringLiteral("ＭＳ 明朝");
inline const QString kWallKindPrompt = QStringLiteral(" 準躯体壁の種類を指示してください ");

// sheets
inline const QString kPasteCaption = QStringLiteral("貼付(Ctrl+V)");

// sheets/model
inline const QString kAreaFormulaRefusedText = QStringLiteral("計算式は数字と . + - * / ( ) √ B で入力して下さい。\r▲ と 面積= 周長= 捨ｺﾝ面積= は式の先頭にだけ使えます。");
inline const QString kAnchorageRefusedText = QStringLiteral("機械定着数は数字で入力して下さい。");
inline const QString kCountRefusedText = QStringLiteral("ｹ所数は数字で入力して下さい。");
inline const QString kDiameterRefusedText = QStringLiteral("鉄筋径はD10～D41で入力して下さい。");
// The backslash only escapes the quote for C++. The text itself holds one plain double quote
// between the 「 」 marks.
inline const QString kLegendRefusedText = QStringLiteral("「\"」と改行は使えません。");
// Lines are parted by a lone carriage return. The two around a full-width space make a line that
// looks blank, so a text built with "\n" or "\r\n" does not compare equal.
inline const QString kSlashQuestionText =
    QStringLiteral("割付本数式に「/」が使われています。「/」ではなく「@」を使用して下さい\r　\rこのまま続けますか？続ける場合は→「はい」、再入力→「いいえ」をクリック");
// Tells the user that the size of the number selects the unit: 0.15 is read as metres and 150 as
// millimetres, the same thickness. Values from 1 to 9 belong to neither range.
inline const QString kThicknessRefusedText = QStringLiteral("厚さは1未満(m)か、9を超える値(mm)で入力して下さい。");
inline const QString kCopyKindConc = QStringLiteral("コンクリート");

// start
inline const QString kClGlAsk = QStringLiteral("ＧＬとＦＬの段差を入力(例→300[Ret]、段差なし→[Ret])");
// The prompt offers two replies: a number such as 300, or Enter alone when there is no level
// difference.
inline const QString kClGlCaption = QStringLiteral("ＣＬＧＬ段差");
inline const QString kKaiAsk = QStringLiteral("階高(ＦＬ～ＦＬ)を入力(例→3500[Ret])");

// sheets
inline const QString kQrtCopyCaptionAgain = QStringLiteral("コピ-(Ctrl+C)");

// earthwork
inline const QString kDokojiTitle = QStringLiteral("土工事処理");

// print
inline const QString kInsatuMark = QStringLiteral("    ◎");

// Colours as &HBBGGRR.
inline constexpr int32_t kBlack = 0x000000;
// Red sits in the lowest byte, so 0x000080 is red 128 with no green or blue. Read as RRGGBB it
// would be navy.
inline constexpr int32_t kMaroon = 0x000080;
inline constexpr int32_t kRed = 0x0000FF;
inline constexpr int32_t kGreen = 0x008000;
inline constexpr int32_t kOlive = 0x008080;
inline constexpr int32_t kLime = 0x00FF00;
inline constexpr int32_t kYellow = 0x00FFFF;
inline constexpr int32_t kNavy = 0x800000;
// Equal red and blue bytes read the same in either byte order. Grey, like black, green, lime,
// silver, magenta and white, cannot reveal swapped channels in a test; red, blue, maroon, navy,
// olive and yellow can.
inline constexpr int32_t kGrey = 0x808080;
inline constexpr int32_t kSilver = 0xC0C0C0;
inline constexpr int32_t kBlue = 0xFF0000;
inline constexpr int32_t kMagenta = 0xFF00FF;
// All 24 colour bits are set, which is 16777215. The top byte stays zero, so the value is positive
// in an int32_t.
inline constexpr int32_t kWhite = 0xFFFFFF;

}  // namespace want
