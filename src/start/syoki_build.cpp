// The settings window's controls, their lists and colours, and their events.
#include "start/syoki_set_frm.h"
#include "platform/core/palette.h"

#include "shared/ui/forms/entry_panel_keys.h"
#include "shared/ui/nav/step_dispatch.h"
#include "start/syoki_logic.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace syoki {

namespace {

constexpr int32_t kWindowGrey = vb::palette::kLightGrey;

// Makes an editable box that starts with no row chosen and no text, whatever its list holds.
// Stored values are put in later by the activation code, also ones that are not in the list.
vbui::ComboBox* newCombo(QWidget* parent, const QStringList& items = {})
{
    auto* c = new vbui::ComboBox(parent, 0);
    // a choice is made from the list or typed whole: no completion from the list
    c->setCompleter(nullptr);
    c->addItems(items);
    // QComboBox selects its first row when rows are added to an empty list, so the choice is taken
    // back after addItems; otherwise the box would open showing a value nobody entered.
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    return c;
}

vbui::Label* greyLabel(QWidget* parent, const QString& caption)
{
    auto* l = new vbui::Label(parent, caption);
    l->setBackColor(kWindowGrey);
    return l;
}

vbui::Label* blackLabel(QWidget* parent, const QString& caption, int fore)
{
    auto* l = new vbui::Label(parent, caption);
    l->setBackColor(vb::palette::kBlack);
    l->setForeColor(fore);
    return l;
}

// Used for the entry boxes of the black building section. Each starts hidden, and its input method
// is off so that digits are typed directly.
vbui::TextBox* sectionBox(QWidget* parent, int maxLength, int fore)
{
    auto* t = new vbui::TextBox(parent);
    t->setMaxLength(maxLength);
    t->setBorderStyle(0);
    // Dark grey on the black section: an empty box still shows where the entry goes.
    t->setBackColor(0x404040);
    t->setForeColor(fore);
    t->setIMEMode(vbui::vbIMEOff);
    t->hide();
    return t;
}

QStringList lengthList()
{
    return {"10", "15", "20", "25", "30", "35", "40", "45", "50"};
}

// Gives the array index itself, so a group numbered from 1 returns 1 for its first button. -1
// means the button belongs to another group, which lets selectFromCode try the groups in turn.
template <class Arr>
int indexIn(const Arr& arr, const vbui::OptionButton* b)
{
    for (int i = 0; i < int(arr.size()); ++i)
        if (arr[i] == b)
            return i;
    return -1;
}

} // namespace

// Returns the one stored function by reference, so a caller can run it or put another in its
// place. The default waits for the next turn of the event loop, so the click handler that asked
// for the end has returned before the forms are reset.
std::function<void()>& SyokiSetFrm::EndProgramHook()
{
    static std::function<void()> hook = [] {
        QTimer::singleShot(0, qApp, [] {
            vbui::Forms::reset();
            QCoreApplication::quit();
        });
    };
    return hook;
}

// The controls must exist before wire runs: it assigns handlers through the member pointers and
// searches the window's children for option buttons.
SyokiSetFrm::SyokiSetFrm() : vbui::Form(QStringLiteral("SyokiSetFrm"))
{
    setBorderStyle(1);
    buildControls();
    wire();
    // sees the mouse presses on the window's controls (the digit wait ends with them)
    qApp->installEventFilter(this);
}

// qApp is null once the application object is gone, and a window destroyed after that has no
// filter left to remove.
SyokiSetFrm::~SyokiSetFrm()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

// Installed on the application, so it sees the events of every object and has to pick out its own
// window's. It only watches: the result of the base class is returned, and the press still reaches
// its control.
bool SyokiSetFrm::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        // Presses also pass through objects that are no widgets, such as the native window object,
        // and the cast drops those. Qt offers a press that a widget ignores to its parent, so one
        // press can call Count_MousePressed more than once.
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w->window() == this)
            Count_MousePressed();
    }
    return vbui::Form::eventFilter(o, e);
}

// ---------------------------------------------------------------- controls

void SyokiSetFrm::buildControls()
{
    setBackColor(kWindowGrey);

    SyokiSetLabel = greyLabel(this, QStringLiteral("zize初期設定"));
    SyokiSetLabel->setAlignment(vbui::vbCenter);
    SyokiSetLabel->setBorderStyle(1);
    SyokiSetLabel->setForeColor(vb::palette::kGrey);

    SyokiEndCom = new vbui::CommandButton(this, QStringLiteral("入力終了"));
    SyokiEscCom = new vbui::CommandButton(this, QStringLiteral("中止"));
    ComOption = new vbui::CommandButton(this, QStringLiteral("ｵﾌﾟｼｮﾝ設定"));
    ComHelpBotn = new vbui::CommandButton(this, QStringLiteral("?"));
    // Without a focus policy a press on the help button leaves the focus in the current entry box,
    // so asking for help does not run that box's LostFocus handling.
    ComHelpBotn->setFocusPolicy(Qt::NoFocus);
    ComHelpBotn->setStyle(1);
    ComHelpBotn->setFontSize(10.5);
    ComHelpBotn->setFontBold(true);

    buildLeftColumn();
    buildSection();
    buildOptionsPanel();

    // the window groups its option buttons itself: selecting from code deselects the others
    for (QRadioButton* b : findChildren<QRadioButton*>())
        b->setAutoExclusive(false);
}

void SyokiSetFrm::buildLeftColumn()
{
    SasihikiFrame = new vbui::Frame(this, QStringLiteral("型枠取継ぎ部の差し引き"));
    // The position in this array is the stored value: Form_Activate compares KataSasihiki with
    // "0", "1" and "2" to select the option. Reordering the captions would change the meaning of
    // saved settings.
    const char* sas[] = {"取り継ぎ部の差し引きはしない", "建築数量積算基準による", "部材取り継ぎ部は全て差し引く"};
    for (int i = 0; i < 3; ++i)
        SasihikiOpt[i] = new vbui::OptionButton(SasihikiFrame, QString::fromUtf8(sas[i]));

    TekkinYNframe = new vbui::Frame(this, QStringLiteral("鉄筋の計算"));
    // Index 0 and 1 match the stored TekkinInpSw "0" and "1".
    tekkinYnOpt[0] = new vbui::OptionButton(TekkinYNframe, QStringLiteral("鉄筋計算なし"));
    tekkinYnOpt[1] = new vbui::OptionButton(TekkinYNframe, QStringLiteral("鉄筋計算あり"));

    TekkinRituFrame = new vbui::Frame(this, QStringLiteral("鉄筋所要数量割増率"));
    TekkinRituCombo = newCombo(TekkinRituFrame, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    TekkinRituLabel = greyLabel(TekkinRituFrame, QStringLiteral("％"));

    ConKyodoFrame = new vbui::Frame(this, QStringLiteral("土間コン鉄筋継手及び定着"));
    DML1Label = greyLabel(ConKyodoFrame, QStringLiteral("L1="));
    DML2Label = greyLabel(ConKyodoFrame, QStringLiteral("d  L2="));
    DML3Label = greyLabel(ConKyodoFrame, QStringLiteral("d  L3="));
    DMDLabel = greyLabel(ConKyodoFrame, QStringLiteral("d"));
    // Numbered 1 to 3 like the lengths L1 to L3; slot 0 gets no box, so loops over dmCombo, LCombo
    // and their labels start at 1.
    for (int i = 1; i <= 3; ++i)
        dmCombo[i] = newCombo(ConKyodoFrame, lengthList());

    L1L2L3Frame = new vbui::Frame(this, QStringLiteral("基礎鉄筋継手及び定着（Ｌ3は共通）"));
    for (int i = 1; i <= 3; ++i) {
        LLabel[i] = greyLabel(L1L2L3Frame, QStringLiteral("L%1=").arg(i));
        LCombo[i] = newCombo(L1L2L3Frame, lengthList());
        LdLabel[i] = greyLabel(L1L2L3Frame, QStringLiteral("d"));
    }

    KuiYNframe = new vbui::Frame(this, QStringLiteral("特殊鉄筋（SD390）の指定"));
    KuiYnOpt[0] = new vbui::OptionButton(KuiYNframe, QStringLiteral("SD390なし"));
    KuiYnOpt[1] = new vbui::OptionButton(KuiYNframe, QStringLiteral("SD390あり"));
    // Form_Activate builds the same wording from the stored diameter: "25" becomes "25φ以上", which
    // is the third row here.
    ComboSD390 = newCombo(KuiYNframe, {"19φ以上", "22φ以上", "25φ以上", "29φ以上", "32φ以上", "35φ以上"});

    TekkinAssetuFrame = new vbui::Frame(this, QStringLiteral("鉄筋圧接"));
    // The index is the option number that WeldingOption returns for the stored specification.
    // Option 0, all lap joints, needs no diameter; the others keep a gap in the caption for
    // AssetuCombo, which activation places and shows only for n > 0.
    const char* ass[] = {"すべて重ね継手", "     mm以上すべて圧接", "     mm以上柱のみ圧接",
                         "     mm以上梁のみ圧接", "     mm以上柱梁のみ圧接"};
    for (int i = 0; i < 5; ++i)
        AssetuOpt[i] = new vbui::OptionButton(TekkinAssetuFrame, QString::fromUtf8(ass[i]));
    AssetuCombo = newCombo(TekkinAssetuFrame);
    // It stands in a five-blank gap of its option's caption: a narrow button, still wide enough
    // to show its arrow, leaves room for two digits.
    AssetuCombo->setStyleSheet(QStringLiteral("QComboBox { padding: 0px 1px; } QComboBox::drop-down { width: 14px; }"));
}

void SyokiSetFrm::buildSection()
{
    KozoFrame = new vbui::Frame(this, QStringLiteral("建物構造"));
    const char* cl[] = {"地下", "地上", "塔屋"};
    // The index b runs basement, above ground, penthouse, and the same number goes to the Count_
    // handlers in wireConditions.
    for (int b = 0; b < 3; ++b) {
        CountLabel[b] = greyLabel(KozoFrame, QString::fromUtf8(cl[b]));
        QStringList items;
        if (b == 1) {
            // Two digits, "00" to "25", because activation writes this count the same way: 3
            // floors show as "03". The other two counts are written without a leading zero.
            for (int v = 0; v <= 25; ++v)
                items << QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
        } else {
            // The list stops at 3, but the box is editable, and a stored basement or penthouse
            // count of up to 9 is accepted on reading.
            items = {"0", "1", "2", "3"};
        }
        CountCombo[b] = newCombo(KozoFrame, items);
        CountKaiLabel[b] = greyLabel(KozoFrame, QStringLiteral("階"));
    }
    Picture1 = new vbui::PictureBox(KozoFrame);
    Picture1->setBorderStyle(0);
    Picture1->setBackColor(vb::palette::kBlack);
    Picture1->setFocusPolicy(Qt::NoFocus);
    Picture1->setFontTransparent(true);

    // All boxes and labels are built once and start hidden, so a changed floor count needs no new
    // controls. wireFloorTable gives events to boxes 1 to 26, which leaves index 0 without
    // handlers.
    for (int i = 0; i <= 26; ++i) {
        KaiText[i] = sectionBox(Picture1, 5, vb::palette::kWhite);
        KaiL1L2Label[i] = blackLabel(Picture1, QString(), 0x80FF80);
        KaiL1L2Label[i]->setAutoSize(true);
        KaiL1L2Label[i]->hide();
    }
    // Built like the floor boxes, with at most four characters instead of five; the handlers are
    // attached to 1 to 5.
    for (int i = 0; i <= 5; ++i) {
        ClGlText[i] = sectionBox(Picture1, 4, vb::palette::kYellow);
        ClGlLabel[i] = blackLabel(Picture1, kClGlCaption, vb::palette::kYellow);
        ClGlLabel[i]->hide();
    }
    EachkaiL1Label = blackLabel(Picture1, QStringLiteral("L1="), vb::palette::kYellow);
    EachkaiL2Label = blackLabel(Picture1, QStringLiteral("d L2="), vb::palette::kYellow);
    EachkaiDLabel = blackLabel(Picture1, QStringLiteral("d"), vb::palette::kYellow);
    // A single pair of boxes is built here, although the record keeps KaiL1 and KaiL2 for each
    // floor.
    EachKaiL1Combo = newCombo(Picture1, lengthList());
    EachKaiL2Combo = newCombo(Picture1, lengthList());
    for (vbui::ComboBox* c : {EachKaiL1Combo, EachKaiL2Combo})
        c->setBackColor(0x80FFFF);

    // A child of Picture1, so the calculator is placed in the section's coordinates, is clipped to
    // it and disappears with it.
    CalcPicture = new vbui::PictureBox(Picture1);
    CalcPicture->setBorderStyle(0);
    CalcPicture->setBackColor(vb::palette::kGrey);
    CalcDspCombo = newCombo(CalcPicture);
    CalcDspCombo->setFontBold(true);
    // The keys are told apart by index alone: each passes its own i to CalcCom_Click. Their order
    // must therefore stay in step with that handler.
    for (int i = 0; i < 20; ++i)
        CalcCom[i] = new vbui::CommandButton(CalcPicture);
    CalcCom[16]->setText(QStringLiteral("↵"));
    CalcAskLabel = new vbui::Label(CalcPicture);
    CalcAskLabel->setBackColor(vb::palette::kGrey);
    CalcAskLabel->setForeColor(vb::palette::kWhite);
    CalcAskLabel->setWordWrap(true);
    // The keys stay in the box the calculator is open for; the window moves them on itself
    // when the calculator closes.
    qrt95::EntryPanel_KeepKeys(*CalcPicture, [this]() -> QWidget* { return CalcEntryBox(); }, {});
}

void SyokiSetFrm::buildOptionsPanel()
{
    // The groups on this panel differ in their first index: ClmHoopBTN, WallBeamBTN, fBeamConHaba
    // and OptBtnClmTopHukk start at 1, BeamHukuBTN and PassSlabBTN at 0. The ranges given to
    // selectOnly in selectFromCode have to match.
    OptPicture = new vbui::PictureBox(this);
    OptPicture->setBorderStyle(0);
    OptPicture->setBackColor(kWindowGrey);
    OptEndCom = new vbui::CommandButton(OptPicture, QStringLiteral("閉じる"));
    ClmHoopFrame = new vbui::Frame(OptPicture, QStringLiteral("柱の梁成接続部フープ筋間隔"));
    // loadOptionsPanel selects button 1 for an empty or "1.5" ClmHoopRitu and button 2 for "1.0".
    ClmHoopBTN[1] = new vbui::OptionButton(ClmHoopFrame, QStringLiteral("フープ筋間隔を１．５倍にする。"));
    ClmHoopBTN[2] = new vbui::OptionButton(ClmHoopFrame, QStringLiteral("フープ筋間隔を変えない"));
    WallBeamFrame = new vbui::Frame(OptPicture, QStringLiteral("壁構造の開口部上部梁主筋"));
    WallBeamBTN[1] = new vbui::OptionButton(WallBeamFrame, QStringLiteral("上主筋を壁柱端部まで伸ばしｱﾝｶｰ、下主筋は梁端部でｱﾝｶｰ"));
    WallBeamBTN[2] = new vbui::OptionButton(WallBeamFrame, QStringLiteral("上主筋、下主筋とも壁柱端部まで伸ばしｱﾝｶｰ"));
    WallBeamBTN[3] = new vbui::OptionButton(WallBeamFrame, QStringLiteral("上主筋、下主筋とも梁端部でｱﾝｶｰ"));
    BeamHukuFrame = new vbui::Frame(OptPicture, QStringLiteral("ラーメン構造梁の腹筋  柱へのアンカー"));
    BeamHukuBTN[0] = new vbui::OptionButton(BeamHukuFrame, QStringLiteral("梁長さのまま（アンカーなし）"));
    BeamHukuBTN[1] = new vbui::OptionButton(BeamHukuFrame, QStringLiteral("柱へのアンカーを        d  とする"));
    {
        // One plain ratio, then "10d" to "50d". loadOptionsPanel shows stored values in the same
        // two forms: "15" becomes "15d", while a value below 1 such as "0.03" is shown as stored.
        QStringList items{"0.03"};
        for (int v = 10; v <= 50; ++v)
            items << QStringLiteral("%1d").arg(v);
        BeamHukuBTNCombo = newCombo(BeamHukuFrame, items);
    }
    PassSlabFrame = new vbui::Frame(OptPicture, QStringLiteral("スラブ筋パス時の下端筋処理"));
    PassSlabBTN[0] = new vbui::OptionButton(PassSlabFrame, QStringLiteral("接続する梁の１／２とする（引き通す）"));
    PassSlabBTN[1] = new vbui::OptionButton(PassSlabFrame, QStringLiteral("パス時でも、１０d以上かつ１５０mm以上とする"));
    cSlabFrame = new vbui::Frame(OptPicture, QStringLiteral("片持ちスラブの元端・先端筋"));
    cSlabBotLabel = greyLabel(cSlabFrame, QStringLiteral("片持ちスラブ元端に           mm筋を　   　   本配置する"));
    cSlabTopLabel = greyLabel(cSlabFrame, QStringLiteral("片持ちスラブ先端に           mm筋を　     　 本配置する"));
    // Boxes 0 and 1 hold bar diameter and count at the slab's fixed end, 2 and 3 the same at its
    // tip. loadOptionsPanel fills a pair only when the diameter is above 9 and the count above 0,
    // and cSlab_Commit gets the same index.
    cSlabCombo[0] = newCombo(cSlabFrame, CSlabKeiList());
    cSlabCombo[1] = newCombo(cSlabFrame, CSlabHonList());
    cSlabCombo[2] = newCombo(cSlabFrame, CSlabKeiList());
    cSlabCombo[3] = newCombo(cSlabFrame, CSlabHonList());
    fBeamFrame = new vbui::Frame(OptPicture, QStringLiteral("地中梁捨コンの出巾"));
    fBeamConHaba[1] = new vbui::OptionButton(fBeamFrame, QStringLiteral("地中梁捨コン出幅を１００㍉とする"));
    fBeamConHaba[2] = new vbui::OptionButton(fBeamFrame, QStringLiteral("地中梁捨コン出幅を５０㍉とする"));
    FrameClmTopHukk = new vbui::Frame(OptPicture, QStringLiteral("柱筋頂上のフック"));
    OptBtnClmTopHukk[1] = new vbui::OptionButton(FrameClmTopHukk, QStringLiteral("最上階の柱頭に、常にフックをつける"));
    OptBtnClmTopHukk[2] = new vbui::OptionButton(FrameClmTopHukk, QStringLiteral("接続梁成がL2未満のときフックをつける"));
}

// ---------------------------------------------------------------- events

void SyokiSetFrm::wire()
{
    SyokiEndCom->onClick = [this] { SyokiEndCom_Click(); };
    SyokiEscCom->onClick = [this] { SyokiEscCom_Click(); };
    ComOption->onClick = [this] { ComOption_Click(); };
    OptEndCom->onClick = [this] { OptEndCom_Click(); };
    ComHelpBotn->onMouseDown = [this](int, int, double, double) { ComHelpBotn_MouseDown(); };

    // One handler serves every option button on the window, including those on the options panel,
    // so a button added in the build functions is wired without a line of its own. It still needs
    // a branch in selectFromCode to have an effect.
    for (QRadioButton* r : findChildren<QRadioButton*>()) {
        auto* b = dynamic_cast<vbui::OptionButton*>(r);
        if (!b)
            continue;
        b->onClick = [this, b] {
            // Auto-exclusive is off, so Qt has already toggled the button when this runs:
            // unchecked here means it was the selected one. It is checked again with its signals
            // blocked, and the option's handling does not run a second time.
            if (!b->isChecked()) {   // a click on the selected option keeps it selected
                const QSignalBlocker block(b);
                b->setChecked(true);
                return;
            }
            // A click takes the same path as a selection made while loading, so both leave the
            // group and the record in the same state.
            selectFromCode(b);
        };
    }
    wireConditions();
    wireFloorTable();
    wireOptionsPanel();
}

void SyokiSetFrm::wireConditions()
{
    // Moving the focus to one of these controls closes the calculator. The lambda holds only the
    // window pointer, so each control can keep its own copy.
    const auto hideCalc = [this] { CalcPicture->hide(); };
    for (auto* o : SasihikiOpt) o->onGotFocus = hideCalc;
    for (auto* o : tekkinYnOpt) o->onGotFocus = hideCalc;
    for (auto* o : KuiYnOpt) o->onGotFocus = hideCalc;
    for (auto* o : AssetuOpt) o->onGotFocus = hideCalc;

    TekkinRituCombo->onGotFocus = [this] { TekkinRituCombo_GotFocus(); };
    onLost(TekkinRituCombo, [this] { TekkinRituCombo_LostFocus(); });
    TekkinRituCombo->onKeyDown = [this](int& k, int) { TekkinRituCombo_KeyDown(k); };
    TekkinRituCombo->onKeyPress = [this](int& a) { TekkinRituCombo_KeyPress(a); };
    // The index is captured by value. A reference to i would be dead by the time an event arrives,
    // after the loop has ended.
    for (int i = 1; i <= 3; ++i) {
        LCombo[i]->onGotFocus = [this, i] { LCombo_GotFocus(i); };
        onLost(LCombo[i], [this, i] { LCombo_LostFocus(i); });
        LCombo[i]->onKeyDown = [this, i](int& k, int) { LCombo_KeyDown(i, k); };
        LCombo[i]->onKeyPress = [this, i](int& a) { LCombo_KeyPress(i, a); };
        LCombo[i]->onDropDown = [this, i] { LCombo_DropDown(i); };
        dmCombo[i]->onGotFocus = [this, i] { dmCombo_GotFocus(i); };
        onLost(dmCombo[i], [this, i] { dmCombo_LostFocus(i); });
        dmCombo[i]->onKeyDown = [this, i](int& k, int) { dmCombo_KeyDown(i, k); };
        dmCombo[i]->onKeyPress = [this, i](int& a) { dmCombo_KeyPress(i, a); };
        dmCombo[i]->onClick = [this, i] { dmCombo_Click(i); };
    }
    ComboSD390->onGotFocus = [this] { ComboSD390_GotFocus(); };
    onLost(ComboSD390, [this] { ComboSD390_LostFocus(); });
    ComboSD390->onKeyDown = [this](int& k, int) { ComboSD390_KeyDown(k); };
    ComboSD390->onKeyPress = [this](int& a) { ComboSD390_KeyPress(a); };
    AssetuCombo->onGotFocus = hideCalc;
    AssetuCombo->onKeyDown = [this](int& k, int) { AssetuCombo_KeyDown(k); };
    AssetuCombo->onKeyPress = [this](int& a) { AssetuCombo_KeyPress(a); };
    AssetuCombo->onClick = [this] { AssetuCombo_Click(); };

    for (int b = 0; b < 3; ++b) {
        CountCombo[b]->onGotFocus = [this, b] { Count_GotFocus(b); };
        CountCombo[b]->onKeyDown = [this, b](int& k, int) { Count_KeyDown(b, k); };
        // Set directly and not through onLost, so leaving_ is not raised by this handler, and a
        // SetFocusTo called from it is not put off on its account.
        CountCombo[b]->onLostFocus = [this, b] { Count_FocusLeft(CountCombo[b]); };
        CountCombo[b]->onKeyPress = [this, b](int& a) {
            // Count_KeyAbsorbed sees each key first; one it takes does not reach Count_KeyPress.
            if (!Count_KeyAbsorbed(CountCombo[b], a))
                Count_KeyPress(b, a);
        };
        CountCombo[b]->onClick = [this, b] { Count_Click(b); };
    }
}

void SyokiSetFrm::wireFloorTable()
{
    for (int i = 0; i < 20; ++i)
        CalcCom[i]->onClick = [this, i] { CalcCom_Click(i); };
    CalcDspCombo->onKeyPress = [this](int& a) { CalcDspCombo_KeyPress(a); };
    // textEdited reports typing by the user but not text set by code. That keeps the calculator's
    // display and the entry box from answering each other's updates without end. lineEdit() is
    // null for a box that is not editable.
    if (QLineEdit* typed = CalcDspCombo->lineEdit())
        connect(typed, &QLineEdit::textEdited, this, [this] { CalcDsp_Typed(); });
    // A choice from the list does not count as typing for textEdited, so it is reported through
    // activated, which in turn stays silent when code changes the row.
    connect(CalcDspCombo, qOverload<int>(&QComboBox::activated), this, [this] { CalcDsp_Typed(); });
    for (int i = 1; i <= 26; ++i) {
        KaiText[i]->onGotFocus = [this, i] { KaiText_GotFocus(i); };
        onLost(KaiText[i], [this, i] { KaiText_LostFocus(i); });
        KaiText[i]->onKeyDown = [this, i](int& k, int) { KaiText_KeyDown(i, k); };
        KaiText[i]->onKeyPress = [this, i](int& a) { KaiText_KeyPress(i, a); };
        // Two directions meet at this box: onChange lets the calculator's display follow the box,
        // while textEdited tells CalcText_Typed that the user did the typing. The ClGlText boxes
        // below work the same way.
        KaiText[i]->onChange = [this, i] { CalcDsp_Follow(KaiText[i]); };
        connect(KaiText[i], &QLineEdit::textEdited, this, [this, i] { CalcText_Typed(KaiText[i]); });
    }
    for (int k = 1; k <= 5; ++k) {
        ClGlText[k]->onGotFocus = [this, k] { ClGlText_GotFocus(k); };
        onLost(ClGlText[k], [this, k] { ClGlText_LostFocus(k); });
        ClGlText[k]->onKeyDown = [this, k](int& c, int) { ClGlText_KeyDown(k, c); };
        ClGlText[k]->onKeyPress = [this, k](int& a) { ClGlText_KeyPress(k, a); };
        ClGlText[k]->onChange = [this, k] { CalcDsp_Follow(ClGlText[k]); };
        connect(ClGlText[k], &QLineEdit::textEdited, this, [this, k] { CalcText_Typed(ClGlText[k]); });
    }
    // The first floor's boxes take the focus after a count digit.
    Count_WaitSeenBy(KaiText[1]);
    Count_WaitSeenBy(ClGlText[1]);
    // w tells the shared handlers which length is meant: 1 for L1, 2 for L2.
    for (int w = 1; w <= 2; ++w) {
        vbui::ComboBox* c = w == 1 ? EachKaiL1Combo : EachKaiL2Combo;
        c->onGotFocus = [this, w] { EachKai_GotFocus(w); };
        onLost(c, [this, w] { EachKai_LostFocus(w); });
        c->onKeyDown = [this, w](int& k, int) { EachKai_KeyDown(w, k); };
        c->onKeyPress = [this, w](int& a) { EachKai_KeyPress(w, a); };
        c->onDblClick = [this, w] { EachKai_DblClick(w); };
    }
}

void SyokiSetFrm::wireOptionsPanel()
{
    // The commit is tied both to leaving the box and to EnterRuns, so it can run twice for one
    // entry and must give the same result the second time.
    onLost(BeamHukuBTNCombo, [this] { BeamHukuBTNCombo_Commit(); });
    vbui::EnterRuns(*BeamHukuBTNCombo, [this] { BeamHukuBTNCombo_Commit(); });
    for (int b = 0; b < 4; ++b) {
        onLost(cSlabCombo[b], [this, b] { cSlab_Commit(b); });
        vbui::EnterRuns(*cSlabCombo[b], [this, b] { cSlab_Commit(b); });
    }
}

// ---------------------------------------------------------------- option groups

void SyokiSetFrm::selectFromCode(vbui::OptionButton* b)
{
    // Finds the group that holds the button and runs that group's handling; a button in no group
    // is left alone. The first four groups go straight to their Click function, the others are
    // checked by selectOnly first. For WallBeamBTN[3], i is 3: buttons 1 and 2 are cleared, 3 is
    // checked, then WallBeamBTN_Click(3) runs.
    int i;
    if ((i = indexIn(SasihikiOpt, b)) >= 0) SasihikiOpt_Click(i);
    else if ((i = indexIn(tekkinYnOpt, b)) >= 0) tekkinYnOpt_Click(i);
    else if ((i = indexIn(KuiYnOpt, b)) >= 0) KuiYnOpt_Click(i);
    else if ((i = indexIn(AssetuOpt, b)) >= 0) AssetuOpt_Click(i);
    else if ((i = indexIn(ClmHoopBTN, b)) >= 0) { selectOnly(ClmHoopBTN.data(), 1, 2, i); ClmHoopBTN_Click(i); }
    else if ((i = indexIn(WallBeamBTN, b)) >= 0) { selectOnly(WallBeamBTN.data(), 1, 3, i); WallBeamBTN_Click(i); }
    else if ((i = indexIn(PassSlabBTN, b)) >= 0) { selectOnly(PassSlabBTN.data(), 0, 1, i); PassSlabBTN_Click(i); }
    else if ((i = indexIn(BeamHukuBTN, b)) >= 0) { selectOnly(BeamHukuBTN.data(), 0, 1, i); BeamHukuBTN_Click(i); }
    // the lean-concrete and column-top hook options have no handling of their own
    else if ((i = indexIn(fBeamConHaba, b)) >= 0) selectOnly(fBeamConHaba.data(), 1, 2, i);
    else if ((i = indexIn(OptBtnClmTopHukk, b)) >= 0) selectOnly(OptBtnClmTopHukk.data(), 1, 2, i);
}

// Both ends of the range are included, and every slot in it must hold a button. Blocked signals
// keep the change from being taken for a click. A sel outside the range clears the whole group.
void SyokiSetFrm::selectOnly(vbui::OptionButton* const* opts, int from, int to, int sel)
{
    for (int j = from; j <= to; ++j) {
        const QSignalBlocker block(opts[j]);
        opts[j]->setChecked(j == sel);
    }
}

// Counts from 0 and stops before n, unlike selectOnly, so it fits only groups whose first button
// is at index 0. With sel -1 all buttons turn grey.
void SyokiSetFrm::colourGroup(vbui::OptionButton* const* opts, int n, int sel)
{
    for (int i = 0; i < n; ++i)
        opts[i]->setBackColor(i == sel ? vb::palette::kWhite : kWindowGrey);
}

// ---------------------------------------------------------------- focus

void SyokiSetFrm::onLost(vbui::Control* c, std::function<void()> handler)
{
    // Replaces any LostFocus handler the control had. leaving_ is a counter and not a flag,
    // because one handler can cause another control to lose the focus; it is back at 0 only when
    // the outermost handler has returned.
    c->onLostFocus = [this, handler = std::move(handler)] {
        ++leaving_;
        handler();
        --leaving_;
    };
}

// The window's own way to move the focus. A null, hidden or disabled control is passed over
// silently, and the focus stays where it is.
void SyokiSetFrm::SetFocusTo(vbui::Control* c)
{
    if (!c || !c->Visible() || !c->widget()->isEnabled())
        return;
    // Inside a LostFocus handler the focus is still on its way to another control, so the request
    // is repeated from the event loop. The QPointer turns null if the widget is deleted meanwhile,
    // and the timer is dropped if the window is.
    if (leaving_ > 0) {
        // the control the user chose must not see a LostFocus it never had a GotFocus for
        QTimer::singleShot(0, this, [this, w = QPointer<QWidget>(c->widget())] {
            // Calling SetFocusTo again repeats the visibility and enabled checks, as the control
            // may have been hidden since the request.
            if (w)
                SetFocusTo(vbui::Control::from(w));
        });
        return;
    }
    c->SetFocus();
}

// Null also when the active control belongs to another window, so callers get only widgets that
// lie inside this one.
QWidget* SyokiSetFrm::focused() const
{
    vbui::Control* c = vbui::Control::active();
    return c && isAncestorOf(c->widget()) ? c->widget() : nullptr;
}

// ---------------------------------------------------------------- instance and dispatch

SyokiSetFrm* syokiSetFrm(bool create)
{
    // Done on each call, so no caller has to register first; the form is looked up below by its
    // registered name.
    registerSyokiSetFrm();
    // With create false, only a window that already exists is returned, and null if there is none.
    // The cast passes the null through.
    if (!create)
        return dynamic_cast<SyokiSetFrm*>(vbui::Forms::find(QStringLiteral("SyokiSetFrm")));
    return vbui::Forms::get<SyokiSetFrm>(QStringLiteral("SyokiSetFrm"));
}

void showSyokiSetFrm()
{
    registerSyokiSetFrm();
    vbui::Forms::show(QStringLiteral("SyokiSetFrm"));
}

void registerSyokiSetFrm()
{
    vbui::Forms::registerForm<SyokiSetFrm>(QStringLiteral("SyokiSetFrm"));
    // Ties the Settings work step to this window, so the step dispatch can open it through the
    // stored function without knowing the form's class.
    qrt95::registerStepWindow(qrt95::WorkStep::Settings, [] { showSyokiSetFrm(); });
}

} // namespace syoki
