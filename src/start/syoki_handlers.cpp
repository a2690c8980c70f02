// Event handling of the settings window: activation, section, entry boxes, options, exits.
#include "start/syoki_set_frm.h"

#include "shared/ui/nav/step_dispatch.h"
#include "start/syoki_env.h"
#include "start/syoki_logic.h"
#include "platform/core/vb_error.h"
#include "shared/model/state/job_context.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/job_title.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace syoki {

namespace {

// Turns user actions in the settings window into values in the fields reached through S(), and
// back. wire() binds the events; Form_Activate() clears the fields, lets SyokiDat_Open() read and
// complete them, and replays stored choices through the click handlers. The floor counts give
// KaiCount, from which KozoZu_Dsp() draws the section and places the height and level boxes. Enter
// and the arrow keys carry the focus along the boxes. KaiIdx, ClGlIdx and CalcTarget tell the
// shared calculator and help button which box they serve. SyokiEndCom_Click() checks the entries,
// writes them and opens the next step.
inline void en(QWidget* w, bool on) { w->setEnabled(on); }
inline void vis(QWidget* w, bool on) { w->setVisible(on); }

// canvas colours, &HBBGGRR
constexpr int cWhite = 0xFFFFFF;
constexpr int cYellow = 0x00FFFF;
constexpr int cCyan = 0xFFFF00;
constexpr int cGrey = 0x808080;
constexpr int cSilver = 0xC0C0C0;
constexpr int cBlack = 0x000000;

// The signals are blocked while the button changes, so setting a choice from code does not look
// like user input. Code that wants the choice handled as well calls the matching _Click method
// itself.
void setChecked(QRadioButton* b, bool on)
{
    const QSignalBlocker block(b);
    b->setChecked(on);
}

double num(const QString& s) { return LeadNum(s); }

// The cast drops a fraction and the field width pads with zeros: 3 gives "03" and 12 gives "12".
// The width is a minimum, so a number with more digits is not cut.
QString twoDigits(double v)
{
    return QStringLiteral("%1").arg(static_cast<long long>(v), 2, 10, QLatin1Char('0'));
}

} // namespace

// ---------------------------------------------------------------- wiring

void SyokiSetFrm::wire()
{
    SyokiEndCom->onClick = [this] { SyokiEndCom_Click(); };
    SyokiEscCom->onClick = [this] { SyokiEscCom_Click(); };
    ComOption->onClick = [this] { ComOption_Click(); };
    OptEndCom->onClick = [this] { OptEndCom_Click(); };
    ComHelpBotn->onMouseDown = [this](int, int, double, double) { ComHelpBotn_MouseDown(); };
    // i is captured by value because the loop variable is gone when a button is clicked; by
    // reference each button would read a dead variable.
    for (int i = 0; i < 20; ++i)
        CalcCom[i]->onClick = [this, i] { CalcCom_Click(i); };

    // Finds the option buttons at any depth below the window, so a new button needs no connection
    // of its own, but selectOpt() must know its array. Qt emits clicked for a click, not for
    // setChecked(), so restoring a stored choice does not come through here.
    for (vbui::OptionButton* b : findChildren<vbui::OptionButton*>()) {
        connect(b, &QRadioButton::clicked, this, [this, b](bool checked) {
            if (!checked) {   // a click on the selected option keeps it selected
                setChecked(b, true);
                return;
            }
            selectOpt(b);
        });
    }

    // As used here, watch() takes the widget and then handlers for focus gained, focus lost, key
    // down and key press; {} stands for no handler. These option groups need just the first one,
    // to put the calculator away when the user moves to them.
    const auto hideCalc = [this] { CalcPicture->hide(); };
    for (auto* o : SasihikiOpt) watch(o, hideCalc, {}, {}, {});
    for (auto* o : tekkinYnOpt) watch(o, hideCalc, {}, {}, {});
    for (auto* o : KuiYnOpt) watch(o, hideCalc, {}, {}, {});
    for (auto* o : AssetuOpt) watch(o, hideCalc, {}, {}, {});
    for (QWidget* w : {static_cast<QWidget*>(SyokiEndCom), static_cast<QWidget*>(SyokiEscCom),
                       static_cast<QWidget*>(ComOption), static_cast<QWidget*>(OptEndCom)})
        watch(w, {}, {}, {}, {});
    for (vbui::OptionButton* b : OptPicture->findChildren<vbui::OptionButton*>())
        watch(b, {}, {}, {}, {});

    // Floors are numbered from 1. The limit of 26 is 25 floors plus the level above the top one,
    // the n = K + 1 row in KozoZu_Dsp().
    for (int i = 1; i <= 26; ++i) {
        // The key press handlers take the character by reference and set it to 0 once they have
        // dealt with it.
        watch(KaiText[i], [this, i] { KaiText_GotFocus(i); }, [this, i] { KaiText_LostFocus(i); },
              [this, i](int k) { KaiText_KeyDown(i, k); }, [this, i](int& a) { KaiText_KeyPress(i, a); });
    }
    for (int k = 1; k <= 5; ++k) {
        watch(ClGlText[k], [this, k] { ClGlText_GotFocus(k); }, [this, k] { ClGlText_LostFocus(k); },
              [this, k](int c) { ClGlText_KeyDown(k, c); }, [this, k](int& a) { ClGlText_KeyPress(k, a); });
    }
    for (int w = 1; w <= 2; ++w) {
        vbui::ComboBox* c = w == 1 ? EachKaiL1Combo : EachKaiL2Combo;
        watch(c, [this, w] { EachKai_GotFocus(w); }, [this, w] { EachKai_LostFocus(w); },
              [this, w](int k) { EachKai_KeyDown(w, k); }, [this, w](int& a) { EachKai_KeyPress(w, a); });
        // Mouse and key events inside an editable combo box go to its inner line edit, so the
        // filter has to sit there. lineEdit() is null when the combo box is not editable, hence
        // the test.
        if (c->lineEdit())
            c->lineEdit()->installEventFilter(this);
    }
    watch(CalcDspCombo, {}, {}, {}, [this](int& a) { CalcDspCombo_KeyPress(a); });

    for (int b = 0; b < 3; ++b) {
        watch(CountCombo[b], [this, b] { Count_GotFocus(b); }, {}, [this, b](int k) { Count_KeyDown(b, k); },
              [this, b](int& a) { Count_KeyPress(b, a); });
        CountCombo[b]->onClick = [this, b] { Count_Click(b); };
    }
    watch(TekkinRituCombo, [this] { TekkinRituCombo_GotFocus(); }, [this] { TekkinRituCombo_LostFocus(); },
          [this](int k) { TekkinRituCombo_KeyDown(k); }, [this](int& a) { TekkinRituCombo_KeyPress(a); });
    for (int i = 1; i <= 3; ++i) {
        watch(LCombo[i], [this, i] { LCombo_GotFocus(i); }, [this, i] { LCombo_LostFocus(i); },
              [this, i](int k) { LCombo_KeyDown(i, k); }, [this, i](int& a) { LCombo_KeyPress(i, a); });
        watch(dmCombo[i], [this, i] { dmCombo_GotFocus(i); }, [this, i] { dmCombo_LostFocus(i); },
              [this, i](int k) { dmCombo_KeyDown(i, k); }, [this, i](int& a) { dmCombo_KeyPress(i, a); });
        dmCombo[i]->onClick = [this, i] { dmCombo_Click(i); };
        LCombo[i]->onDropDown = [this, i] { LCombo_DropDown(i); };
    }
    watch(ComboSD390, [this] { ComboSD390_GotFocus(); }, [this] { ComboSD390_LostFocus(); },
          [this](int k) { ComboSD390_KeyDown(k); }, [this](int& a) { ComboSD390_KeyPress(a); });
    watch(AssetuCombo, hideCalc, {}, [this](int k) { AssetuCombo_KeyDown(k); },
          [this](int& a) { AssetuCombo_KeyPress(a); });
    AssetuCombo->onClick = [this] { AssetuCombo_Click(); };

    // Enter and loss of focus both commit. The commit itself moves the focus on, so one entry can
    // pass through it a second time by way of the focus loss.
    watch(BeamHukuBTNCombo, {}, [this] { BeamHukuBTNCombo_Commit(); }, {}, [this](int& a) {
        if (a == vbKeyReturn) {
            a = 0;
            BeamHukuBTNCombo_Commit();
        }
    });
    for (int b = 0; b < 4; ++b) {
        watch(cSlabCombo[b], {}, [this, b] { cSlab_Commit(b); }, {}, [this, b](int& a) {
            if (a == vbKeyReturn) {
                a = 0;
                cSlab_Commit(b);
            }
        });
    }
}

// Finds the array that holds the clicked button by comparing pointers and passes its index to that
// group's handler. The first four handlers set their own buttons; the handlers of the other groups
// do not, so exclusive() has to run before them. A button in none of the arrays is ignored. Arrays
// searched from 1 have no option in slot 0.
void SyokiSetFrm::selectOpt(vbui::OptionButton* b)
{
    auto find = [b](auto& arr, int from) {
        for (int i = from; i < int(arr.size()); ++i)
            if (arr[i] == b)
                return i;
        return -1;
    };
    int i;
    // Checks button sel and unchecks the others from index from onwards, skipping slots without a
    // button.
    auto exclusive = [this](auto& arr, int from, int sel) {
        for (int j = from; j < int(arr.size()); ++j)
            if (arr[j])
                setChecked(arr[j], j == sel);
    };
    if ((i = find(SasihikiOpt, 0)) >= 0) SasihikiOpt_Click(i);
    else if ((i = find(tekkinYnOpt, 0)) >= 0) tekkinYnOpt_Click(i);
    else if ((i = find(KuiYnOpt, 0)) >= 0) KuiYnOpt_Click(i);
    else if ((i = find(AssetuOpt, 0)) >= 0) AssetuOpt_Click(i);
    else if ((i = find(ClmHoopBTN, 1)) >= 0) { exclusive(ClmHoopBTN, 1, i); ClmHoopBTN_Click(i); }
    else if ((i = find(WallBeamBTN, 1)) >= 0) { exclusive(WallBeamBTN, 1, i); WallBeamBTN_Click(i); }
    else if ((i = find(PassSlabBTN, 0)) >= 0) { exclusive(PassSlabBTN, 0, i); PassSlabBTN_Click(i); }
    else if ((i = find(BeamHukuBTN, 0)) >= 0) { exclusive(BeamHukuBTN, 0, i); BeamHukuBTN_Click(i); }
    else if ((i = find(fBeamConHaba, 1)) >= 0) { exclusive(fBeamConHaba, 1, i); fBeamConHaba_Click(i); }
    else if ((i = find(OptBtnClmTopHukk, 1)) >= 0) { exclusive(OptBtnClmTopHukk, 1, i); OptBtnClmTopHukk_Click(i); }
}

// Paints the selected button white and the rest of the group silver. opts must point to at least n
// buttons; a sel outside 0 to n - 1 leaves the whole group silver.
void SyokiSetFrm::colourGroup(vbui::OptionButton* const* opts, int n, int sel)
{
    for (int i = 0; i < n; ++i)
        opts[i]->setBackColor(i == sel ? 0xFFFFFF : 0xC0C0C0);
}

// Keeps a record of each shape in drawn_ besides painting it. KozoZu_Dsp() empties the list
// together with the canvas, so new drawing code should go through these four helpers or the list
// no longer matches the picture.
void SyokiSetFrm::pLine(double x1, double y1, double x2, double y2, int color)
{
    drawn_.push_back({DrawnItem::Line, x1, y1, x2, y2, color, {}});
    Picture1->Line(x1, y1, x2, y2, color);
}

void SyokiSetFrm::pBox(double x1, double y1, double x2, double y2, int color)
{
    drawn_.push_back({DrawnItem::Box, x1, y1, x2, y2, color, {}});
    Picture1->Line(x1, y1, x2, y2, color, vbui::LineBox::B);
}

void SyokiSetFrm::pCircle(double x, double y, double r, int color)
{
    // A circle has no second corner: the radius travels in the x2 place and y2 is 0.
    drawn_.push_back({DrawnItem::Circle, x, y, r, 0, color, {}});
    Picture1->Circle(x, y, r, color);
}

void SyokiSetFrm::pPrint(double x, double y, const QString& text, int color)
{
    drawn_.push_back({DrawnItem::Text, x, y, 0, 0, color, text});
    // Print takes no position or colour, so both must be set on the canvas before the call.
    Picture1->setForeColor(color);
    Picture1->setCurrentX(x);
    Picture1->setCurrentY(y);
    Picture1->Print(text, false);
}

// 0x8000000F has its top bit set and is too large for a positive int, which is why it needs the
// cast. Focus handlers pass true on entry and false on leaving.
void SyokiSetFrm::setHelpGreen(bool green)
{
    ComHelpBotn->setBackColor(green ? 0x00FF00 : int(0x8000000F));
}

// Follows TekkinInpSw: Form_Activate() calls it with the stored value and tekkinYnOpt_Click() with
// the chosen one. Disabling a frame in Qt disables the widgets inside it too.
void SyokiSetFrm::setRebarEnabled(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             ComOption, TekkinRituFrame, ConKyodoFrame, KuiYNframe, L1L2L3Frame, TekkinAssetuFrame,
             TekkinRituCombo, dmCombo[1], dmCombo[2], dmCombo[3], ComboSD390, LCombo[1], LCombo[2],
             LCombo[3], AssetuCombo})
        en(w, on);
}

// Makes the options panel behave like a modal one: ComOption_Click() switches these controls off
// and OptEndCom_Click() switches them on. No earlier state is remembered, so true enables each
// control in the list.
void SyokiSetFrm::setMainEnabled(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             SasihikiFrame, TekkinYNframe, KuiYNframe, TekkinRituFrame, ConKyodoFrame, L1L2L3Frame,
             TekkinAssetuFrame, KozoFrame, ComOption, SyokiEndCom, SyokiEscCom})
        en(w, on);
}

// A control that is hidden while it has the focus loses it first, as its window would make it.
static void hideWithFocus(SyokiSetFrm* f, QWidget* w, QWidget*& focus,
                          const std::function<void(QWidget*)>& runLost)
{
    // focus is a reference to the window's own focus_. It is cleared before the handler runs, so
    // code called from there no longer sees the box as focused, and the handler runs before the
    // widget is hidden. isAncestorOf() covers the case where a child, such as the inner line edit,
    // holds the focus.
    if (focus && (focus == w || w->isAncestorOf(focus))) {
        QWidget* was = focus;
        focus = nullptr;
        runLost(was);
    }
    Q_UNUSED(f);
    w->hide();
}

void SyokiSetFrm::hideEachKai()
{
    for (QWidget* w : std::initializer_list<QWidget*>{EachKaiL1Combo, EachKaiL2Combo, EachkaiL1Label,
                                                      EachkaiL2Label, EachkaiDLabel})
        w->hide();
}

// Builds the caption from the stored lengths, not from the editors, so callers store first: "40"
// and "35" give "(L1=40d L2=35d)". An index outside 1 to 26 is ignored.
void SyokiSetFrm::KaiLabel_Set(int i)
{
    if (i < 1 || i > 26)
        return;
    auto& s = S();
    KaiL1L2Label[i]->setCaption(QStringLiteral("(L1=") + s.KaiL1[i] + QStringLiteral("d L2=") + s.KaiL2[i]
                                + QStringLiteral("d)"));
}

// ---------------------------------------------------------------- activation

void SyokiSetFrm::Form_Activate()
{
    // The order of the steps matters. Clearing comes before reading so that nothing of an earlier
    // job is left, and the clicks are replayed after reading because the click handlers write to
    // the same fields.
    auto& s = S();
    // 1. a clean record
    qrt95::clearSettingsItems(s, qrt95::kSettingsLines);
    // 2.
    for (auto* o : SasihikiOpt) setChecked(o, false);
    for (auto* o : tekkinYnOpt) setChecked(o, false);
    for (auto* o : KuiYnOpt) setChecked(o, false);
    // 3.
    SyokiDat_Open();
    // 4. reopening a suspended settings step consumes its marker
    if (!Ctx().ResumeCode.isEmpty()) {
        KillJobFile(QStringLiteral("StrStop.d8e"));
        Ctx().ResumeCode.clear();
    }
    // 5-6.
    const bool R = num(s.TekkinInpSw) > 0;
    // Must come before step 7: KuiYnOpt_Click(1) gives the focus to ComboSD390 only if that box is
    // enabled.
    setRebarEnabled(R);
    if (R) {
        dmCombo[1]->setEditText(s.Syoki_dmL1);
        dmCombo[2]->setEditText(s.Syoki_dmL2);
        dmCombo[3]->setEditText(s.Syoki_dmL3);
    }
    // 7.
    if (num(s.SD390Dia) != 0) {
        // The diameter decides this choice, not Syoki3. KuiYnOpt_Click() writes Syoki3, so a
        // stored "1" together with a diameter of 0 becomes "0" here, and the test of Syoki3
        // further down just repeats the result.
        setChecked(KuiYnOpt[0], false);
        KuiYnOpt_Click(1);
        ComboSD390->setEditText(s.SD390Dia + QStringLiteral("φ以上"));
        ComboSD390->show();
    } else {
        KuiYnOpt_Click(0);
        setChecked(KuiYnOpt[1], false);
        ComboSD390->hide();
    }
    // 8.
    if (KaisuOpenFlag == 0)
        for (auto* c : CountCombo)
            en(c, false);
    // 9-11.
    for (int k = 0; k < 3; ++k)
        if (s.KataSasihiki == QString::number(k))
            SasihikiOpt_Click(k);
    if (s.TekkinInpSw == QLatin1String("0"))
        tekkinYnOpt_Click(0);
    else if (s.TekkinInpSw == QLatin1String("1"))
        tekkinYnOpt_Click(1);
    if (s.Syoki3 == QLatin1String("0"))
        KuiYnOpt_Click(0);
    else if (s.Syoki3 == QLatin1String("1"))
        KuiYnOpt_Click(1);
    // 12-13.
    TekkinRituCombo->setEditText(s.TekkinRitu);
    // SyokiDat_Open() fills in lengths when the text is empty; this step also replaces a stored
    // zero, so that a usable length is shown.
    if (num(s.Syoki_L1) == 0) s.Syoki_L1 = QStringLiteral("40");
    if (num(s.Syoki_L2) == 0) s.Syoki_L2 = QStringLiteral("35");
    if (num(s.Syoki_L3) == 0) s.Syoki_L3 = QStringLiteral("20");
    LCombo[1]->setEditText(s.Syoki_L1);
    LCombo[2]->setEditText(s.Syoki_L2);
    LCombo[3]->setEditText(s.Syoki_L3);
    // 14.
    if (s.KBemSuteHaba.isEmpty())
        s.KBemSuteHaba = QStringLiteral("100");
    // There are two states: exactly "100" selects option 1 and any other text selects option 2.
    const bool haba100 = s.KBemSuteHaba == QLatin1String("100");
    setChecked(fBeamConHaba[1], haba100);
    setChecked(fBeamConHaba[2], !haba100);
    // 15.
    if (num(s.ClmTopHook) == 0)
        s.ClmTopHook = QStringLiteral("0");
    const bool always = num(s.ClmTopHook) == 0;
    setChecked(OptBtnClmTopHukk[1], always);
    setChecked(OptBtnClmTopHukk[2], !always);
    // 16.
    if (num(s.TekkinInpSw) == 1)
        SetFocusTo(TekkinRituCombo);
    // 17.
    if (!s.TikaSu.isEmpty() && !s.TijoSu.isEmpty() && !s.ToyaSu.isEmpty())
        KozoZu_Dsp();
}

// Reads the stored settings, fills gaps with defaults and sets the controls to match. It leaves
// two results: KaisuOpenFlag is 1 if a count is missing and must be entered, and SyokiOkFlag is 1
// if the data are complete enough to finish.
void SyokiSetFrm::SyokiDat_Open()
{
    auto& s = S();
    KaisuOpenFlag = 0;
    ReadSettings();

    // Counts that a damaged file gives outside 0..25 floors are not taken: the boxes open again.
    {
        const double b = num(s.TikaSu), g = num(s.TijoSu), t = num(s.ToyaSu);
        const bool whole = b == std::floor(b) && g == std::floor(g) && t == std::floor(t);
        // For example 1 + 20 + 4 = 25 is accepted, while 1 + 21 + 4 = 26 clears all three counts.
        // Cleared counts set KaisuOpenFlag to 1 further down, which is what opens the boxes.
        if (!whole || b < 0 || g < 0 || t < 0 || b > 9 || t > 9 || b + g + t > 25) {
            s.TikaSu.clear();
            s.TijoSu.clear();
            s.ToyaSu.clear();
        }
    }
    // Comes after the range check, because KaiCount is used as an index into floor arrays that end
    // at 26.
    KaiCount = static_cast<int16_t>(CountSum(s.TikaSu, s.TijoSu, s.ToyaSu));
    // Starts as complete; the checks below can only lower it to 0.
    SyokiOkFlag = 1;

    if (s.KataSasihiki.isEmpty()) s.KataSasihiki = QStringLiteral("1");
    if (s.TekkinInpSw.isEmpty()) s.TekkinInpSw = QStringLiteral("1");
    if (s.Syoki3.isEmpty()) s.Syoki3 = QStringLiteral("1");
    if (s.TekkinRitu.isEmpty()) s.TekkinRitu = QStringLiteral("4");
    // the rate in force when the window opened, stored or default
    TekkinRituMae = s.TekkinRitu;
    // Without a class the lengths are replaced even if they were stored, so that class and lengths
    // fit together. The values are those of the class "1" row below.
    if (s.ConcClass.isEmpty()) {
        s.ConcClass = QStringLiteral("1");
        s.Syoki_L1 = QStringLiteral("40");
        s.Syoki_L2 = QStringLiteral("35");
        s.Syoki_L3 = QStringLiteral("20");
    }
    // Syoki_L1 stands for the set: if it is empty, all three lengths are replaced. A class other
    // than "0", "1" or "2" leaves them alone, and Form_Activate() deals with lengths that are
    // still zero.
    if (s.Syoki_L1.isEmpty()) {
        if (s.ConcClass == QLatin1String("0")) {
            s.Syoki_L1 = "45"; s.Syoki_L2 = "40"; s.Syoki_L3 = "20";
        } else if (s.ConcClass == QLatin1String("1")) {
            s.Syoki_L1 = "40"; s.Syoki_L2 = "35"; s.Syoki_L3 = "20";
        } else if (s.ConcClass == QLatin1String("2")) {
            s.Syoki_L1 = "35"; s.Syoki_L2 = "30"; s.Syoki_L3 = "20";
        }
    }

    // pressure welding
    if (num(s.AssetuSpec) == 0) {
        // Without pressure welding a diameter has no meaning, so an old one is dropped and cannot
        // be written back with the option off.
        s.AssetuSpec = QStringLiteral("0");
        s.Syoki2_2.clear();
    }
    int n = static_cast<int>(num(s.AssetuSpec));
    if (n < 0 || n > 4) {   // not one of the five options: all lap joints
        n = 0;
        s.AssetuSpec = QStringLiteral("0");
        s.Syoki2_2.clear();
    }
    AssetuOpt_Click(n);
    if (n > 0) {
        place(AssetuCombo, twLeft(AssetuCombo),
              twTop(AssetuOpt[n]) + twHeight(AssetuOpt[n]) - twHeight(AssetuCombo),
              twWidth(AssetuCombo), twHeight(AssetuCombo));
        AssetuCombo->show();
        // Must follow AssetuOpt_Click(), which refills the list and does not put the stored
        // diameter into the box: it leaves either "19" or the text the box held before.
        AssetuCombo->setEditText(s.Syoki2_2);
    }

    // floor counts
    TikaCombo()->setEditText(s.TikaSu.isEmpty() ? QString()
                                                : QString::number(static_cast<long long>(num(s.TikaSu)) % 10));
    // This count is shown with two digits, so a stored "5" appears as "05"; the other two are
    // shown without padding.
    TijoCombo()->setEditText(s.TijoSu.isEmpty() ? QString() : twoDigits(num(s.TijoSu)));
    ToyaCombo()->setEditText(s.ToyaSu.isEmpty() ? QString()
                                                : QString::number(static_cast<long long>(num(s.ToyaSu))));
    if (s.TikaSu.isEmpty() && s.TijoSu.isEmpty() && s.ToyaSu.isEmpty())
        SyokiOkFlag = 0;
    // One missing count is enough to open the boxes. If the flag stays 0, Form_Activate() disables
    // them and the count handlers put the stored value back on any attempt to change it.
    if (s.TikaSu.isEmpty() || s.TijoSu.isEmpty() || s.ToyaSu.isEmpty())
        KaisuOpenFlag = 1;
    for (int i = 1; i <= 26; ++i)
        if (num(s.KaiHeight[i]) == 0)
            s.KaiHeight[i].clear();
    // Looks only at floors that exist: with KaiCount 3, rows 4 to 26 may be empty. Each of the
    // three values is needed, so one missing length is enough to hold back the finish button.
    for (int i = 1; i <= KaiCount; ++i)
        if (num(s.KaiHeight[i]) == 0 || num(s.KaiL1[i]) == 0 || num(s.KaiL2[i]) == 0)
            SyokiOkFlag = 0;
    // If data are missing, ClGlText_KeyPress() enables both buttons once the last level has been
    // entered.
    en(SyokiEndCom, SyokiOkFlag == 1);
    en(ComOption, SyokiOkFlag == 1);

    // options panel
    // selecting from code runs the option's own handling, as a click does
    if (s.ClmHoopRitu.isEmpty() || s.ClmHoopRitu == QLatin1String("1.5")) {
        setChecked(ClmHoopBTN[1], true);
        setChecked(ClmHoopBTN[2], false);
        ClmHoopBTN_Click(1);
    } else if (s.ClmHoopRitu == QLatin1String("1.0")) {
        setChecked(ClmHoopBTN[1], false);
        setChecked(ClmHoopBTN[2], true);
        ClmHoopBTN_Click(2);
    }
    {
        // w stays 0 for a text that matches none of the three, and then neither the buttons nor
        // the stored text are touched. An empty text counts as the first option.
        int w = 0;
        if (s.WallBeamSw.isEmpty() || s.WallBeamSw == QStringLiteral("上伸長下ｱﾝｶｰ")) w = 1;
        else if (s.WallBeamSw == QStringLiteral("上伸長下伸長")) w = 2;
        else if (s.WallBeamSw == QStringLiteral("上ｱﾝｶｰ下ｱﾝｶｰ")) w = 3;
        if (w > 0) {
            for (int j = 1; j <= 3; ++j)
                setChecked(WallBeamBTN[j], j == w);
            WallBeamBTN_Click(w);
        }
    }
    if (s.BeamHukuSpec.isEmpty()) {
        setChecked(BeamHukuBTN[1], false);
        setChecked(BeamHukuBTN[0], true);
        BeamHukuBTN_Click(0);
    }
    if (s.PassSlabSpec.isEmpty() || s.PassSlabSpec == QLatin1String("1/2")) {
        setChecked(PassSlabBTN[0], true);
        setChecked(PassSlabBTN[1], false);
        PassSlabBTN_Click(0);
    } else if (s.PassSlabSpec == QLatin1String("10d150")) {
        setChecked(PassSlabBTN[0], false);
        setChecked(PassSlabBTN[1], true);
        PassSlabBTN_Click(1);
    }
    {
        const double v = num(s.BeamHukuSpec);
        if (v > 0 && v <= 50) {
            setChecked(BeamHukuBTN[0], false);
            setChecked(BeamHukuBTN[1], true);
            BeamHukuBTN_Click(1);
            // The options panel is still hidden here, and in that state BeamHukuBTN_Click(1)
            // empties and disables the box. Enabling and filling it therefore have to come after
            // the call.
            en(BeamHukuBTNCombo, true);
            // Brings the number to two digits: "8" becomes "008", its last two characters are
            // "08", and the box shows "08d". "12" becomes "0012" and then "12d". A value below 1
            // is shown as it was stored.
            if (v > 1)
                BeamHukuBTNCombo->setEditText((QStringLiteral("00") + s.BeamHukuSpec).right(2)
                                              + QStringLiteral("d"));
            else if (v < 1)
                BeamHukuBTNCombo->setEditText(s.BeamHukuSpec);
        }
    }
    if (num(s.cSlabBotKei) == 0 && num(s.cSlabBotHon) == 0)
        for (auto* c : cSlabCombo)
            c->setEditText(QString());
    // Boxes 0 and 1 form one pair, 2 and 3 the other. A pair is shown only if both of its values
    // are usable, so half a pair never reaches the boxes from here.
    if (num(s.cSlabBotKei) > 9 && num(s.cSlabBotHon) > 0) {
        cSlabCombo[0]->setEditText(s.cSlabBotKei);
        cSlabCombo[1]->setEditText(s.cSlabBotHon);
    }
    if (num(s.cSlabTopKei) > 9 && num(s.cSlabTopHon) > 0) {
        cSlabCombo[2]->setEditText(s.cSlabTopKei);
        cSlabCombo[3]->setEditText(s.cSlabTopHon);
    }
}

// ---------------------------------------------------------------- section

bool SyokiSetFrm::kaiPitch(double& U, double& H, double& P) const
{
    // Pixels times tpp_ give the unit the canvas is drawn in. The formulas must stay equal to
    // those in KozoZu_Dsp(), because callers use the results to add a level mark to a section
    // already drawn. With 6 floors and a height of 5000, P is 5000 / 10 = 500.
    H = Picture1->height() * tpp_;
    U = Picture1->width() * tpp_ / 8;
    P = H / (KaiCount + 4);
    return KaiCount >= 0 && KaiCount <= 25;
}

// Redraws the whole section from the three counts and places the height and level boxes on it.
// KaiCount must already equal the sum of the counts, otherwise it returns and leaves the old
// picture. It also stores the floor names in KaiName, so it does more than draw.
void SyokiSetFrm::KozoZu_Dsp()
{
    auto& s = S();
    const int K = KaiCount;
    const int B = static_cast<int>(num(s.TikaSu));
    const int G = static_cast<int>(num(s.TijoSu));
    const int T = static_cast<int>(num(s.ToyaSu));
    if (K < 0 || K > 25 || B < 0 || G < 0 || T < 0 || B + G + T != K)
        return;   // the callers guarantee this; never draw past the floor arrays

    // 1-2
    Picture1->Cls();
    drawn_.clear();
    // The boxes are emptied as well as hidden and are refilled below from the stored fields. Text
    // typed but not yet stored is lost in a redraw, so handlers store before they call this.
    for (int i = 1; i <= 26; ++i) {
        KaiText[i]->hide();
        KaiText[i]->clear();
        KaiL1L2Label[i]->hide();
    }
    for (int i = 1; i <= 5; ++i) {
        ClGlText[i]->hide();
        ClGlText[i]->clear();
    }
    // 3
    const double H = Picture1->height() * tpp_;
    const double Wd = Picture1->width() * tpp_;
    const double P = H / (K + 4);
    const double c = H / 2;
    const double U = Wd / 8;
    const double W = U / 20;
    // y(j) counts floor lines down from the roof, while b(n) and t(n) give the bottom and top of
    // floor n counted up from the lowest. With K = 4 and H = 8000, P is 1000 and c is 4000: y(0) =
    // 2000, y(4) = 6000, b(1) = 6000 and t(1) = 5000.
    auto y = [&](double j) { return c - K * P / 2 + j * P; };
    auto b = [&](int n) { return y(K) - (n - 1) * P; };
    auto t = [&](int n) { return b(n) - P; };

    // 4. outline
    for (int j = K; j >= 0; --j) {
        // The top T floors are drawn one U wide and the rest two. Narrow rows draw their sides
        // down to the next line and wide rows up to the previous one, so no stretch is left out.
        // With T = 1 and K = 4 the narrow part runs from y(0) to y(1) and the wide part from y(1)
        // to y(4).
        if (j < T) {
            pLine(U, y(j), 2 * U, y(j), cWhite);
            pLine(U, y(j), U, y(j + 1), cWhite);
            pLine(2 * U, y(j), 2 * U, y(j + 1), cWhite);
        } else {
            pLine(U, y(j), 3 * U, y(j), cWhite);
            if (j >= T + 1) {
                pLine(U, y(j - 1), U, y(j), cWhite);
                pLine(3 * U, y(j - 1), 3 * U, y(j), cWhite);
            }
        }
    }
    // 5. ground line
    pLine(U, y(K - B), 3 * U, y(K - B), cYellow);
    // 6. layer labels and brackets
    Picture1->setFontName(QStringLiteral("ＭＳ ゴシック"));
    Picture1->setFontSize(0.5 * k_);
    const double w = textW(QStringLiteral("00層"), 0.6 * k_);
    // The labels go one row beyond the building at both ends: 4 floors give 00 to 05. The labels
    // are all two digits long, so the one width w measured above lines them up.
    for (int n = 0; n <= K + 1; ++n) {
        pPrint(U - U / 5 - w, b(n) - P / 2 - 102.5,
                        QStringLiteral("%1層").arg(n, 2, 10, QLatin1Char('0')), cYellow);
        pLine(U - U / 5, t(n), U - U / 5, b(n) - P / 10, cYellow);
        pLine(U - U / 5, t(n), U - U / 10, t(n), cYellow);
        pLine(U - U / 5, b(n) - P / 10, U - U / 10, b(n) - P / 10, cYellow);
    }
    // 7. names and the floor table
    const double kw = textW(QStringLiteral("12345678"), 0.6 * k_);
    const double kh = textH(QStringLiteral("12345"), 0.6 * k_);
    const double h8 = textH(QStringLiteral("8"), 0.6 * k_);
    const bool rebar = num(s.TekkinInpSw) > 0;
    // Runs to K + 1 because the level above the top floor has a name too. That row gets its name
    // printed and stored, but no height box, which is why the box is shown only for n <= K.
    for (int n = 1; n <= K + 1; ++n) {
        setPt(KaiText[n], 0.5 * k_);
        place(KaiText[n], twLeft(KaiText[n]), twTop(KaiText[n]), kw, kh);
        KaiText[n]->setText(s.KaiHeight[n]);
        const QString name = FloorName(n, B, G, T);
        s.KaiName[n] = name;
        pPrint(U + U / 20, b(n) - 280, name + QStringLiteral("階"), cCyan);
        if (n <= K) {
            pCircle(1.6 * U, y(n), 25, cWhite);
            pCircle(1.6 * U, y(n - 1), 25, cWhite);
            pLine(1.6 * U, y(n), 1.6 * U, y(n - 1), cGrey);
            // Centres the box line in the floor band. With b(n) = 6000, P = 1000 and h8 = 200, top
            // is 6000 - 400 - 200 = 5400, which leaves 400 above and below.
            const double top = b(n) - (P - h8) / 2 - h8;
            place(KaiText[n], 1.6 * U - 300, top, kw, kh);
            KaiText[n]->show();
            KaiLabel_Set(n);
            KaiL1L2Label[n]->move(int(std::lround((1.6 * U - 300 + kw) / tpp_)),
                                  int(std::lround(top / tpp_)));
            vis(KaiL1L2Label[n], rebar);
        }
        if (K == 0) {
            KaiL1L2Label[n]->hide();
            hideEachKai();
        }
    }
    // 8.
    if (K == 0 && s.KisoSyoki[1].isEmpty()) {
        // With no floors and no level stored, the first level box is the only thing left to enter.
        // The marker has to be a variable because ClGlMark_Draw() changes the text it is given.
        QString marker = QStringLiteral("999k");
        ClGlMark_Draw(3 * U, W, c, P / 2, P, 1, U, marker);
        SetFocusTo(ClGlText[1]);
        return;
    }
    // 9. level bands
    for (int n = 1; n <= 5; ++n) {
        // There is one level more than floors below the T part: B = 1 and G = 2 give levels 1 to
        // 4. ClGlText_KeyPress() uses the same limit to recognise the last level, so change both
        // together.
        if (n > B + G + 1)
            return;
        if (s.KisoSyoki[n].isEmpty())
            continue;
        const int sg = LeadSign(s.KisoSyoki[n]);
        const double Yv = b(n) + 2 * W * sg + 5 * W;
        double XL = U, XR = 3 * U;
        // Each further level reaches one U more to the right: level 2 ends at 4U and level 3 at
        // 5U. XL and XR enclose the last U of that, where the level symbol goes. Above the G
        // floors the box shrinks to a single line, since both its edges are b(n).
        if (n >= 2) {
            if (T > 0 && n > B + G) {
                pBox(3 * U, b(n), 3 * U + (n - 1) * U, b(n), cWhite);
            } else {
                pBox(3 * U, t(n), 3 * U + (n - 1) * U, b(n), cWhite);
                // Paints black over the wall between building and band, so that the two read as
                // one space.
                pLine(3 * U, t(n), 3 * U, b(n), cBlack);
            }
            XL = 3 * U + (n - 2) * U;
            XR = 3 * U + (n - 1) * U;
        }
        // level symbol, drawn right from XL and left from XR
        for (int dir : {1, -1}) {
            double x = dir == 1 ? XL : XR;
            double yy = Yv;
            // The eight moves add up to zero in both directions (6 - 2 - 2 - 2 across), so the
            // outline closes. It is 5 * W high and starts 5 * W below the line ClGlMark_Draw()
            // draws at b + 2 * W * sg, so its top meets that line. dir mirrors it for the
            // right-hand end.
            const double mv[8][2] = {{6 * W * dir, 0}, {0, -2 * W}, {-2 * W * dir, -W}, {0, -2 * W},
                                     {-2 * W * dir, 0}, {0, 2 * W}, {-2 * W * dir, W}, {0, 2 * W}};
            for (const auto& m : mv) {
                pLine(x, yy, x + m[0], yy + m[1], cYellow);
                x += m[0];
                yy += m[1];
            }
        }
        ClGlMark_Draw(XR, W, c, P / 2, P, n, XL, s.KisoSyoki[n]);
    }
}

// Draws the two lines of level n, then places its box at their right end and shows it. Coordinates
// are in canvas units and are divided by tpp_ for the widget position. n outside 1 to 5 does
// nothing.
void SyokiSetFrm::ClGlMark_Draw(double XR, double W, double c, double hP, double P, int n, double XL,
                                QString& text)
{
    if (n < 1 || n > 5)
        return;
    // This is b(n) of KozoZu_Dsp() written out, and it holds only if hP is P / 2 and KaiCount is
    // current. With c = 4000, 4 floors, P = 1000 and n = 2 it gives 4000 + 2000 - 1000 = 5000.
    const double b = c + KaiCount * hP - (n - 1) * P;
    pLine(XR + W, b, XR + 6 * W, b, cSilver);
    const int sg = LeadSign(text);
    pLine(XL, b + 2 * W * sg, XR + 6 * W, b + 2 * W * sg, cYellow);
    // A "k" in the text marks a placeholder for a level without a value: the lines are drawn and
    // the box is shown but not filled. The caller's string is emptied so that the placeholder
    // cannot be stored by mistake.
    if (text.contains(QLatin1Char('k')))
        text.clear();
    else
        ClGlText[n]->setText(text);
    ClGlText[n]->move(int(std::lround((XR + 6 * W) / tpp_)), int(std::lround(b / tpp_)));
    ClGlText[n]->show();
    ClGlText[n]->raise();
}

// ---------------------------------------------------------------- calculator

void SyokiSetFrm::Syoki_CalcPicture_Show()
{
    const double pw = twWidth(CalcPicture);
    place(CalcPicture, twWidth(Picture1) - pw - pw / 20, pw / 20, pw, twHeight(CalcPicture));
    CalcPicture->show();
    CalcPicture->raise();
    // Clears the display on each opening, so a focus handler that wants to offer a value has to
    // set it after this call.
    CalcDspCombo->setEditText(QString());
}

// Indices 0 to 9 append a digit, 17 removes the last character and 16 finishes the entry; other
// indices only refresh the display. On 16 the result goes to the box named by CalcTarget and its
// index, and then through that box's own Enter handling, so the usual checks and focus moves
// apply.
void SyokiSetFrm::CalcCom_Click(int index)
{
    QString& ct = CalcTextRef();
    if (index >= 0 && index <= 9) {
        ct += QString::number(index);
    } else if (index == 17) {
        if (!ct.isEmpty())
            ct.chop(1);
    } else if (index == 16) {
        QString& cv = CalcValTextRef();
        CalcPicture->hide();
        // With nothing keyed in, the text on display is taken instead, whether it was offered by
        // the focus handler or picked from the history.
        if (ct.isEmpty() && !CalcDspCombo->currentText().isEmpty())
            ct = CalcDspCombo->currentText();
        cv = CalcLeadValText(ct);
        // The calculator was hidden a few lines above. Running the focus handler again brings it
        // back for another try.
        auto refocus = [this](QWidget* box) {
            if (focus_ == box) {   // it never lost the focus: run its focus handling again
                auto it = watches_.find(box);
                if (it != watches_.end() && it->second.got)
                    it->second.got();
            } else {
                SetFocusTo(box);
            }
        };
        // The newest entry goes to the top of the list. Empty texts and exact repeats are not
        // added.
        auto addHistory = [this](const QString& t) {
            if (t.isEmpty() || CalcDspCombo->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
                return;
            CalcDspCombo->insertItem(0, t);
        };
        if (CalcTarget == QLatin1String("KAI") && KaiIdx >= 1 && KaiIdx <= 26) {
            auto& s = S();
            // A zero entry takes over the height of the floor below, if there is one: with "3000"
            // on floor 1, a zero entry on floor 2 gives 3000. Floor 1 has nothing to copy from.
            if (num(cv) == 0 && KaiIdx > 1 && num(s.KaiHeight[KaiIdx - 1]) != 0) {
                ct = s.KaiHeight[KaiIdx - 1];
                cv = s.KaiHeight[KaiIdx - 1];
            }
            const double v = num(cv);
            // Tests the value from CalcLeadValText(), not the result of the expression.
            // KaiText_Enter() tests that result against its own limits of 100 and 99999.
            if (v < 10 || v > 10000) {
                refocus(KaiText[KaiIdx]);
                return;
            }
            cv = ExprCalc(ct);
            addHistory(ct);
            ct.clear();
            // The box must be filled before the call, because KaiText_Enter() reads the height
            // from it.
            KaiText[KaiIdx]->setText(cv);
            KaiText_Enter(KaiIdx);
        } else if (CalcTarget == QLatin1String("GCL") && ClGlIdx >= 1 && ClGlIdx <= 5) {
            if (ct.isEmpty()) {
                cv.clear();
                ClGlText[ClGlIdx]->setText(QString());
                const int k = ClGlIdx;
                // ClGlText_KeyPress() takes the key by reference and sets it to 0, so a constant
                // cannot be passed.
                int enter = vbKeyReturn;
                ClGlText_KeyPress(k, enter);
            } else {
                if (ct != QLatin1String("0")) {
                    const double v = num(ct);
                    if (v < 0 || v > 2000) {
                        refocus(ClGlText[ClGlIdx]);
                        return;
                    }
                }
                cv = ExprCalc(ct);
                if (cv == QLatin1String("ERROR")) {   // not a step: refused like one out of range
                    refocus(ClGlText[ClGlIdx]);
                    return;
                }
                addHistory(ct);
                ct.clear();
                ClGlText[ClGlIdx]->setText(cv);
                const int k = ClGlIdx;
                int enter = vbKeyReturn;
                ClGlText_KeyPress(k, enter);
                // Leaves before the common last line, which would replace the display with the
                // entry just emptied. The focus handler of the next level may have put its stored
                // value there already.
                return;
            }
        }
    }
    CalcDspCombo->setEditText(CalcTextRef());
}

void SyokiSetFrm::CalcDspCombo_KeyPress(int& keyAscii)
{
    if (keyAscii == vbKeyReturn) {
        keyAscii = 0;
        CalcCom_Click(16);
    }
}

// ---------------------------------------------------------------- level steps

void SyokiSetFrm::ClGlText_GotFocus(int k)
{
    // KaiIdx and ClGlIdx exclude each other: each focus handler sets its own and zeroes the other.
    // With KaiIdx at 0, the handlers of the L1 and L2 editors do nothing until a height box is
    // entered again.
    CalcTarget = QStringLiteral("GCL");
    ClGlIdx = static_cast<int16_t>(k);
    KaiIdx = 0;
    Syoki_CalcPicture_Show();
    if (num(S().KisoSyoki[k]) > 0)
        CalcDspCombo->setEditText(S().KisoSyoki[k]);
    ComHelpBotn->show();
}

void SyokiSetFrm::ClGlText_LostFocus(int) { ComHelpBotn->hide(); }

// Enter stores the level as typed and moves up to the next one. A number below 0 or above 3000
// clears the box and keeps the focus there.
void SyokiSetFrm::ClGlText_KeyPress(int k, int& keyAscii)
{
    if (keyAscii != vbKeyReturn)
        return;
    keyAscii = 0;
    auto& s = S();
    const double v = num(ClGlText[k]->text());
    if (v < 0 || std::fabs(v) > 3000) {
        ClGlText[k]->clear();
        return;
    }
    s.KisoSyoki[k] = ClGlText[k]->text();
    // Tests whether a next level exists. With counts 1 and 2 there are 4 levels, so at k = 4 the
    // test 5 > 4 ends the entry; k = 5 ends it in any case because there are five boxes. The
    // redraw then shows the new levels before the finish button gets the focus.
    if (k + 1 > num(s.TikaSu) + num(s.TijoSu) + 1 || k + 1 > 5) {
        KozoZu_Dsp();
        en(ComOption, true);
        en(SyokiEndCom, true);
        SyokiEndCom->show();
        SetFocusTo(SyokiEndCom);
        return;
    }
    // KozoZu_Dsp() skips levels without a value, so the mark and box of the next one have to be
    // drawn before it can take the focus.
    if (s.KisoSyoki[k + 1].isEmpty()) {
        double U, H, P;
        kaiPitch(U, H, P);
        QString marker = QStringLiteral("999k");
        ClGlMark_Draw(3 * U, U / 20, H / 2, P / 2, P, k + 1, U, marker);
    }
    SetFocusTo(ClGlText[k + 1]);
}

// Levels run upward on the screen, so Up means the next level and takes the same path as Enter.
// Down stores the text as it stands and goes back, from level 1 to the height box of the top
// floor.
void SyokiSetFrm::ClGlText_KeyDown(int k, int keyCode)
{
    if (keyCode == vbKeyUp) {
        int enter = vbKeyReturn;
        ClGlText_KeyPress(k, enter);
    } else if (keyCode == vbKeyDown) {
        S().KisoSyoki[k] = ClGlText[k]->text();
        if (k == 1) {
            if (KaiCount >= 1)
                SetFocusTo(KaiText[KaiCount]);
        } else {
            SetFocusTo(ClGlText[k - 1]);
        }
    }
}

// ---------------------------------------------------------------- per-floor L1 and L2

void SyokiSetFrm::EachKai_GotFocus(int)
{
    CalcPicture->hide();
    EachKaiHelpFlag = 1;
    setHelpGreen(true);
    ComHelpBotn->show();
}

void SyokiSetFrm::EachKai_LostFocus(int which)
{
    EachKaiHelpFlag = 0;
    setHelpGreen(false);
    // The editors serve the floor in KaiIdx, which stays set when its height box loses the focus.
    // It is 0 while a level box is the last one entered, and then there is no floor to store to.
    if (KaiIdx < 1 || KaiIdx > 26)
        return;
    if (which == 1)
        S().KaiL1[KaiIdx] = EachKaiL1Combo->currentText();
    else
        S().KaiL2[KaiIdx] = EachKaiL2Combo->currentText();
    KaiLabel_Set(KaiIdx);
}

// Lets digits and Backspace through and sets other characters to 0. Backspace has to be tested
// first, since it is not a digit either.
void SyokiSetFrm::EachKai_KeyPress(int which, int& keyAscii)
{
    if (keyAscii == vbKeyBack)
        return;
    if (keyAscii == vbKeyReturn) {
        keyAscii = 0;
        EachKai_DblClick(which);
        return;
    }
    if (keyAscii < '0' || keyAscii > '9')
        keyAscii = 0;
}

// Also serves Enter. A value from 10 to 50 is stored and the focus goes from L1 to L2, then back
// to the height box of the same floor. Any other value empties the editor and the focus stays.
void SyokiSetFrm::EachKai_DblClick(int which)
{
    vbui::ComboBox* box = which == 1 ? EachKaiL1Combo : EachKaiL2Combo;
    const double v = num(box->currentText());
    if (KaiIdx < 1 || KaiIdx > 26)
        return;
    if (v >= 10 && v <= 50) {
        if (which == 1) {
            S().KaiL1[KaiIdx] = box->currentText();
            KaiLabel_Set(KaiIdx);
            SetFocusTo(EachKaiL2Combo);
        } else {
            S().KaiL2[KaiIdx] = box->currentText();
            KaiLabel_Set(KaiIdx);
            SetFocusTo(KaiText[KaiIdx]);
        }
    } else {
        box->setEditText(QString());
    }
}

void SyokiSetFrm::EachKai_KeyDown(int which, int keyCode)
{
    if (KaiIdx < 1 || KaiIdx > 26)
        return;
    auto& s = S();
    vbui::ComboBox* box = which == 1 ? EachKaiL1Combo : EachKaiL2Combo;
    const double v = num(box->currentText());
    // The arrow keys take values above 9 and below 60, so 55 passes here although Enter stops at
    // 50.
    auto inArrowRange = [](double x) { return x > 9 && x < 60; };
    switch (keyCode) {
    // Up needs both lengths to be valid, because it finishes the row: KaiText_Enter() checks the
    // height and moves to the floor above.
    case vbKeyUp: {
        const double v1 = num(EachKaiL1Combo->currentText());
        const double v2 = num(EachKaiL2Combo->currentText());
        if (inArrowRange(v1) && inArrowRange(v2)) {
            s.KaiL1[KaiIdx] = EachKaiL1Combo->currentText();
            s.KaiL2[KaiIdx] = EachKaiL2Combo->currentText();
            KaiText_Enter(KaiIdx);
        }
        break;
    }
    case vbKeyRight:
        if (which == 1 && inArrowRange(v)) {
            s.KaiL1[KaiIdx] = box->currentText();
            // The focus moves on only from the end of the text, so that Right can still be used to
            // move the caret inside it. Left works the same way from position 0.
            if (caretPos(box) >= box->currentText().size())
                SetFocusTo(EachKaiL2Combo);
        }
        break;
    case vbKeyLeft:
        if (caretPos(box) == 0) {
            if (which == 1) {
                s.KaiL1[KaiIdx] = box->currentText();
                SetFocusTo(KaiText[KaiIdx]);
            } else if (inArrowRange(v)) {
                s.KaiL2[KaiIdx] = box->currentText();
                SetFocusTo(EachKaiL1Combo);
            }
        }
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- storey heights

void SyokiSetFrm::KaiText_GotFocus(int i)
{
    auto& s = S();
    setHelpGreen(true);
    ComHelpBotn->show();
    KaiHelpFlag = 1;
    CalcTarget = QStringLiteral("KAI");
    KaiIdx = static_cast<int16_t>(i);
    ClGlIdx = 0;
    Syoki_CalcPicture_Show();
    if (num(s.KaiHeight[i]) > 0)
        CalcDspCombo->setEditText(s.KaiHeight[i]);
    else
        CalcDspCombo->setEditText(i > 1 ? s.KaiHeight[i - 1] : QString());
    QString l1 = s.KaiL1[i], l2 = s.KaiL2[i];
    // An empty L1 makes both lengths come from the floor below, and failing that from Syoki_L1 and
    // Syoki_L2. A new floor above one with 40 and 35 therefore starts with 40 and 35. This fills
    // just the editors; the fields change when KaiText_Enter() or the editors' focus loss stores
    // them.
    if (l1.isEmpty()) {
        l1 = i > 1 ? s.KaiL1[i - 1] : QString();
        l2 = i > 1 ? s.KaiL2[i - 1] : QString();
        if (l1.isEmpty()) {
            l1 = s.Syoki_L1;
            l2 = s.Syoki_L2;
        }
    }
    EachKaiL1Combo->setEditText(l1);
    EachKaiL2Combo->setEditText(l2);
    // the editor group on the row of the box
    double x = twLeft(KaiText[i]) + twWidth(KaiText[i]);
    const double top = twTop(KaiText[i]);
    // Centres the taller combo boxes on their labels: with heights 300 and 200 they start 50 above
    // the label. x then grows by the width of each part, so the five pieces stand side by side.
    const double ct = top - (twHeight(EachKaiL1Combo) - twHeight(EachkaiL1Label)) / 2;
    EachkaiL1Label->move(int(std::lround(x / tpp_)), int(std::lround(top / tpp_)));
    x += twWidth(EachkaiL1Label);
    EachKaiL1Combo->move(int(std::lround(x / tpp_)), int(std::lround(ct / tpp_)));
    x += twWidth(EachKaiL1Combo);
    EachkaiL2Label->move(int(std::lround(x / tpp_)), int(std::lround(top / tpp_)));
    x += twWidth(EachkaiL2Label);
    EachKaiL2Combo->move(int(std::lround(x / tpp_)), int(std::lround(ct / tpp_)));
    x += twWidth(EachKaiL2Combo);
    EachkaiDLabel->move(int(std::lround(x / tpp_)), int(std::lround(top / tpp_)));
    if (num(s.TekkinInpSw) > 0) {
        for (QWidget* w : std::initializer_list<QWidget*>{EachkaiL1Label, EachKaiL1Combo, EachkaiL2Label,
                                                          EachKaiL2Combo, EachkaiDLabel}) {
            w->show();
            w->raise();
        }
    }
}

// KaiIdx is left alone on purpose of use: the L1 and L2 editors, the calculator and the help
// button still need the floor after the focus has gone to them.
void SyokiSetFrm::KaiText_LostFocus(int)
{
    KaiHelpFlag = 0;
    setHelpGreen(false);
}

void SyokiSetFrm::Picture1_LostFocus() { KaiHelpFlag = 0; }

void SyokiSetFrm::KaiText_KeyPress(int i, int& keyAscii)
{
    if (keyAscii == vbKeyReturn) {
        keyAscii = 0;
        KaiText_Enter(i);
    }
}

// Takes over height, L1 and L2 of floor i in one go, then moves up a floor. The editors are hidden
// first but keep their text, so the lengths can still be read from them. A height below 100 or
// above 99999 empties the box and stores nothing.
void SyokiSetFrm::KaiText_Enter(int i)
{
    if (i < 1 || i > 26)
        return;
    auto& s = S();
    hideEachKai();
    vbui::TextBox* box = KaiText[i];
    // Enter in an empty box copies the height of the floor below, but only if this floor has no
    // stored height: with "3000" on floor 1, Enter on an empty floor 2 gives 3000.
    if (i > 1 && num(s.KaiHeight[i]) == 0 && num(s.KaiHeight[i - 1]) != 0 && num(box->text()) == 0)
        box->setText(s.KaiHeight[i - 1]);
    const double v = num(box->text());
    if (v < 100 || v > 99999) {
        box->clear();
        return;
    }
    s.KaiHeight[i] = box->text();
    s.KaiL1[i] = EachKaiL1Combo->currentText();
    s.KaiL2[i] = EachKaiL2Combo->currentText();
    KaiLabel_Set(i);
    if (i < KaiCount) {
        SetFocusTo(KaiText[i + 1]);
        return;
    }
    // After the top floor the entry goes on with level 1. Without a stored value it has not been
    // drawn yet, so its mark is added first.
    if (s.KisoSyoki[1].isEmpty()) {
        double U, H, P;
        kaiPitch(U, H, P);
        QString marker = QStringLiteral("999k");
        ClGlMark_Draw(3 * U, U / 20, H / 2, P / 2, P, 1, U, marker);
    }
    SetFocusTo(ClGlText[1]);
}

void SyokiSetFrm::KaiText_KeyDown(int i, int keyCode)
{
    auto& s = S();
    vbui::TextBox* box = KaiText[i];
    switch (keyCode) {
    case vbKeyRight:
        // Right leads to the L1 editor only with a height of more than three digits, the caret at
        // the end and bar input switched on; otherwise the editors are not on show.
        if (num(box->text()) > 999 && box->cursorPosition() >= box->text().size()
            && num(s.TekkinInpSw) > 0)
            SetFocusTo(EachKaiL1Combo);
        break;
    case vbKeyUp:
        KaiText_Enter(i);
        break;
    case vbKeyDown:
        // Below floor 1 there is no height box, so Down returns to the last count box. That box is
        // disabled while the counts are fixed, and then the focus stays.
        if (i == 1) {
            if (ToyaCombo()->isEnabled())
                SetFocusTo(ToyaCombo());
        } else {
            // Down keeps the text without the range check of Enter, so half-finished entries
            // survive going back.
            s.KaiHeight[i] = box->text();
            SetFocusTo(KaiText[i - 1]);
        }
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- floor counts

void SyokiSetFrm::Count_GotFocus(int) { CalcPicture->hide(); }

void SyokiSetFrm::Count_Click(int box)
{
    auto& s = S();
    // The array maps box numbers 0, 1 and 2 to the count fields in the same order as CountCombo.
    QString* g[3] = {&s.TikaSu, &s.TijoSu, &s.ToyaSu};
    if (KaisuOpenFlag == 0) {   // fixed counts: the box keeps the stored count
        CountCombo[box]->setEditText(*g[box]);
        return;
    }
    *g[box] = CountCombo[box]->currentText();
    // Nothing is drawn until all three counts are present. KaiCount must be set before the redraw,
    // since KozoZu_Dsp() returns early if it differs from the sum. If the total is over 25, only
    // the count just chosen is dropped.
    if (!s.TikaSu.isEmpty() && !s.TijoSu.isEmpty() && !s.ToyaSu.isEmpty()) {
        const int total = CountSum(s.TikaSu, s.TijoSu, s.ToyaSu);
        if (total <= 25) {
            KaiCount = static_cast<int16_t>(total);
            KozoZu_Dsp();
            SetFocusTo(total > 0 ? static_cast<QWidget*>(KaiText[1]) : ClGlText[1]);
        } else {
            g[box]->clear();
            CountCombo[box]->setEditText(QString());
        }
    }
}

void SyokiSetFrm::Count_KeyPress(int box, int& keyAscii)
{
    auto& s = S();
    vbui::ComboBox* cb = CountCombo[box];
    QString* g[3] = {&s.TikaSu, &s.TijoSu, &s.ToyaSu};
    if (KaisuOpenFlag == 0) {
        cb->setEditText(*g[box]);
        keyAscii = 0;
        return;
    }
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    const int d = keyAscii - '0';
    // Reads the stored counts, so the last one must be in its field before the call. A building
    // without floors goes straight to the first level.
    auto rebuildAndGo = [this, &s] {
        KaiCount = static_cast<int16_t>(CountSum(s.TikaSu, s.TijoSu, s.ToyaSu));
        KozoZu_Dsp();
        SetFocusTo(KaiCount > 0 ? static_cast<QWidget*>(KaiText[1]) : ClGlText[1]);
    };
    if (box == 0) {
        // One digit is a complete entry here: it replaces the text, is stored, and the focus moves
        // on without Enter.
        if (digit && d <= 3) {
            cb->setEditText(QString());
            if (d + num(s.TijoSu) + num(s.ToyaSu) > 25)
                return;   // typed normally
            cb->setEditText(QString::number(d));
            keyAscii = 0;
            s.TikaSu = QString::number(d);
            SetFocusTo(TijoCombo());
        } else if (keyAscii == vbKeyReturn) {
            keyAscii = 0;
            QString t = cb->currentText();
            if (num(t) == 0) {
                t = QStringLiteral("0");
                cb->setEditText(t);
            }
            if (FoundIn(t, QStringLiteral("0123456789")) && num(t) <= 9
                && num(t) + num(s.TijoSu) + num(s.ToyaSu) <= 25) {
                s.TikaSu = t;
                SetFocusTo(TijoCombo());
            } else {
                cb->setEditText(QString());
            }
        }
    } else if (box == 1) {
        if (digit) {
            const QString t = cb->currentText();
            if (t.isEmpty())
                return;   // typed normally
            // Builds a number of up to two digits: "1" followed by 2 gives "12", and a further 5
            // starts over with "5". A zero result is shown as "00".
            QString n = t.size() >= 2 ? QString::number(d) : t + QString::number(d);
            if (num(n) == 0)
                n = QStringLiteral("00");
            cb->setEditText(n);
            keyAscii = 0;
        } else if (keyAscii == vbKeyReturn) {
            keyAscii = 0;
            // Compares with what the other boxes show, not with the stored counts. If the total is
            // too high, Enter is swallowed and nothing changes.
            if (num(TikaCombo()->currentText()) + num(cb->currentText()) + num(ToyaCombo()->currentText()) > 25)
                return;
            s.TijoSu = cb->currentText();
            if (num(cb->currentText()) == 0)
                cb->setEditText(QStringLiteral("00"));
            SetFocusTo(ToyaCombo());
        }
    } else {
        if (digit && d <= 3) {
            cb->setEditText(QString());
            if (num(TikaCombo()->currentText()) + num(TijoCombo()->currentText()) + d > 25)
                return;   // typed normally
            cb->setEditText(QString::number(d));
            keyAscii = 0;
            s.ToyaSu = QString::number(d);
            rebuildAndGo();
        } else if (keyAscii == vbKeyReturn) {
            keyAscii = 0;
            QString t = cb->currentText();
            if (num(t) == 0)
                t = QStringLiteral("0");
            // A value that does not fit is replaced by "0" and tested again. With 3 and 20 stored,
            // "3" would make 26, so "0" is taken and the total is 23. If even 0 fails, the other
            // counts are too high by themselves and nothing is stored.
            auto ok = [&](const QString& x) {
                return FoundIn(x, QStringLiteral("0123")) && num(x) <= 3
                    && num(s.TikaSu) + num(s.TijoSu) + num(x) <= 25;
            };
            if (!ok(t))
                t = QStringLiteral("0");
            cb->setEditText(t);
            if (!ok(t))
                return;
            s.ToyaSu = t;
            rebuildAndGo();
        }
    }
}

void SyokiSetFrm::Count_KeyDown(int box, int keyCode)
{
    auto& s = S();
    vbui::ComboBox* cb = CountCombo[box];
    QString* g[3] = {&s.TikaSu, &s.TijoSu, &s.ToyaSu};
    if (KaisuOpenFlag == 0) {
        cb->setEditText(*g[box]);
        return;
    }
    // Left stores the count and goes back one box. It updates KaiCount but does not redraw, so
    // floor names can lag behind the counts; SyokiEndCom_Click() rebuilds them before writing.
    if (keyCode != vbKeyLeft)
        return;
    QString t = cb->currentText();
    if (box == 0) {
        if (num(t) == 0) {
            t = QStringLiteral("0");
            cb->setEditText(t);
        }
        if (!FoundIn(t, QStringLiteral("01234")) || num(t) > 3) {
            cb->setEditText(QString());
            return;
        }
        const int total = static_cast<int>(num(t) + num(s.TijoSu) + num(s.ToyaSu));
        if (total > 25) {
            KaiCount = 0;
            cb->setEditText(QString());
            return;
        }
        KaiCount = static_cast<int16_t>(total);
        s.TikaSu = t;
        // Goes back to the field that precedes the counts in the entry order: the diameter box if
        // a pressure welding option is set, otherwise the last length, because the diameter box is
        // hidden then.
        SetFocusTo(num(s.AssetuSpec) > 0 ? static_cast<QWidget*>(AssetuCombo) : LCombo[3]);
    } else if (box == 1) {
        if (num(t) == 0) {
            t = QStringLiteral("00");
            cb->setEditText(t);
        }
        const int total = static_cast<int>(num(s.TikaSu) + num(t) + num(s.ToyaSu));
        if (total > 25) {
            KaiCount = 0;
            cb->setEditText(QString());
            return;
        }
        KaiCount = static_cast<int16_t>(total);
        // Stored in the padded form the box uses, so 5 becomes "05" in both places.
        s.TijoSu = twoDigits(num(t));
        cb->setEditText(s.TijoSu);
        SetFocusTo(TikaCombo());
    } else {
        if (num(t) == 0) {
            t = QStringLiteral("0");
            cb->setEditText(t);
        }
        if (!FoundIn(t, QStringLiteral("0123")) || num(t) > 3) {
            cb->setEditText(QString());
            return;
        }
        const int total = static_cast<int>(num(s.TikaSu) + num(s.TijoSu) + num(t));
        if (total > 25) {
            KaiCount = 0;
            cb->setEditText(QString());
            return;
        }
        KaiCount = static_cast<int16_t>(total);
        s.ToyaSu = t;
        SetFocusTo(TijoCombo());
    }
}

// ---------------------------------------------------------------- option groups

void SyokiSetFrm::SasihikiOpt_Click(int k)
{
    for (int i = 0; i < 3; ++i)
        setChecked(SasihikiOpt[i], i == k);
    colourGroup(SasihikiOpt.data(), 3, k);
    S().KataSasihiki = QString::number(k);
}

// Besides storing the choice it switches the bar controls on or off, so it has to be called, not
// just the button checked, when the value is set from code.
void SyokiSetFrm::tekkinYnOpt_Click(int k)
{
    for (int i = 0; i < 2; ++i)
        setChecked(tekkinYnOpt[i], i == k);
    colourGroup(tekkinYnOpt.data(), 2, k);
    S().TekkinInpSw = QString::number(k);
    setRebarEnabled(k == 1);
}

void SyokiSetFrm::KuiYnOpt_Click(int k)
{
    auto& s = S();
    for (int i = 0; i < 2; ++i)
        setChecked(KuiYnOpt[i], i == k);
    colourGroup(KuiYnOpt.data(), 2, k);
    s.Syoki3 = QString::number(k);
    if (k == 1) {
        // The two options depend on the diameter: option 1 never leaves it at zero and uses 29 as
        // the start value, option 0 always sets it to "0".
        if (num(s.SD390Dia) == 0)
            s.SD390Dia = QStringLiteral("29");
        ComboSD390->setEditText(s.SD390Dia + QStringLiteral("φ以上"));
        ComboSD390->show();
        // The box is disabled while bar input is off, and this method also runs during activation,
        // so the focus is given only if it can be taken.
        if (ComboSD390->isEnabled())
            SetFocusTo(ComboSD390);
    } else {
        // The box may have the focus, for instance when Left was pressed in it. Its focus loss
        // handling then has to run by hand, to clear the help flag and the button colour.
        hideWithFocus(this, ComboSD390, focus_, [this](QWidget* w) {
            auto it = watches_.find(w);
            if (it != watches_.end() && it->second.lost)
                it->second.lost();
        });
        // Must stay after the hiding: ComboSD390_LostFocus() stores the first two characters of
        // the box, so "29φ以上" would put "29" back over a zero set earlier.
        s.SD390Dia = QStringLiteral("0");
    }
}

void SyokiSetFrm::AssetuOpt_Click(int i)
{
    if (i < 0 || i > 4)
        return;
    auto& s = S();
    const double cw = 2.5 * textW(QStringLiteral("国"), 0.6 * k_);
    place(AssetuCombo, twLeft(AssetuOpt[0]) + 2 * textW(QStringLiteral("*"), 0.6 * k_), twTop(AssetuCombo), cw,
          std::max(twHeight(AssetuCombo), textH(QStringLiteral("8"), 0.6 * k_) * 1.3));
    for (int j = 0; j < 5; ++j)
        setChecked(AssetuOpt[j], j == i);
    if (i == 0) {
        AssetuCombo->hide();
    } else {
        place(AssetuCombo, twLeft(AssetuCombo),
              twTop(AssetuOpt[i]) + twHeight(AssetuOpt[i]) - twHeight(AssetuCombo), cw, twHeight(AssetuCombo));
        // clear() also empties the edit text, so it is saved before the list is rebuilt.
        const QString keep = AssetuCombo->currentText();
        AssetuCombo->clear();
        AssetuCombo->addItems({"16", "19", "22", "25", "29", "32"});
        // The "19" offered here is only shown. It reaches Syoki2_2 through the box's own handlers,
        // or in the first step of SyokiEndCom_Click() if the user never confirms it.
        AssetuCombo->setEditText(s.Syoki2_2.isEmpty() ? QStringLiteral("19") : keep);
        AssetuCombo->show();
        AssetuCombo->raise();
    }
    s.AssetuSpec = QString::number(i);
    if (i >= 1)
        SetFocusTo(AssetuCombo);
}

void SyokiSetFrm::ClmHoopBTN_Click(int k)
{
    if (k == 1) S().ClmHoopRitu = QStringLiteral("1.5");
    else if (k == 2) S().ClmHoopRitu = QStringLiteral("1.0");
}

void SyokiSetFrm::WallBeamBTN_Click(int k)
{
    // Slot 0 is unused because the options count from 1. The texts must match the ones
    // SyokiDat_Open() compares with, character for character, or a saved choice selects nothing
    // when it is read back.
    static const char* v[] = {"", "上伸長下ｱﾝｶｰ", "上伸長下伸長", "上ｱﾝｶｰ下ｱﾝｶｰ"};
    if (k >= 1 && k <= 3)
        S().WallBeamSw = QString::fromUtf8(v[k]);
}

void SyokiSetFrm::PassSlabBTN_Click(int k)
{
    if (k == 0) S().PassSlabSpec = QStringLiteral("1/2");
    else if (k == 1) S().PassSlabSpec = QStringLiteral("10d150");
}

// Option 1 stores nothing yet; the value comes from BeamHukuBTNCombo_Commit(). The box is opened
// and focused only while the options panel is showing. While the panel is hidden, as when settings
// are read, the box is emptied and locked. Option 0 also deletes the stored value.
void SyokiSetFrm::BeamHukuBTN_Click(int k)
{
    if (k == 1) {
        if (OptPicture->isVisibleTo(this) && !OptPicture->isHidden()) {
            en(BeamHukuBTNCombo, true);
            SetFocusTo(BeamHukuBTNCombo);
        } else {
            BeamHukuBTNCombo->setEditText(QString());
            en(BeamHukuBTNCombo, false);
        }
    } else if (k == 0) {
        S().BeamHukuSpec.clear();
        BeamHukuBTNCombo->setEditText(QString());
        en(BeamHukuBTNCombo, false);
    }
}

// These two choices have no field to update on a click: SyokiEndCom_Click() passes the state of
// the buttons straight to the write.
void SyokiSetFrm::fBeamConHaba_Click(int) {}
void SyokiSetFrm::OptBtnClmTopHukk_Click(int) {}

// ---------------------------------------------------------------- premium rate

void SyokiSetFrm::TekkinRituCombo_GotFocus()
{
    CalcPicture->hide();
    // With the caret at the end, the first press of Right already leaves the box, since
    // TekkinRituCombo_KeyDown() moves on only from there.
    if (TekkinRituCombo->lineEdit())
        TekkinRituCombo->lineEdit()->setCursorPosition(TekkinRituCombo->currentText().size());
    // Not cleared when the focus leaves, unlike the other help flags. ComHelpBotn_MouseDown()
    // tests it last and resets it after showing the topic.
    RituHelpFlag = 1;
}

// Stores the rate and deletes TKNritu.d8e if the rate differs from the last one recorded. Enter
// and the focus loss that follows both come here; because TekkinRituMae is updated at the end, the
// second call finds no change and deletes nothing.
void SyokiSetFrm::recordRitu()
{
    auto& s = S();
    s.TekkinRitu = TekkinRituCombo->currentText();
    if (s.TekkinRitu != TekkinRituMae && JobFileExists(QStringLiteral("TKNritu.d8e")))
        KillJobFile(QStringLiteral("TKNritu.d8e"));
    TekkinRituMae = s.TekkinRitu;
}

void SyokiSetFrm::TekkinRituCombo_KeyDown(int keyCode)
{
    if (keyCode != vbKeyRight || caretPos(TekkinRituCombo) < TekkinRituCombo->currentText().size())
        return;
    if (!FoundIn(TekkinRituCombo->currentText(), QStringLiteral("0123456789")))
        TekkinRituCombo->setEditText(QString());
    recordRitu();
    SetFocusTo(dmCombo[1]);
}

void SyokiSetFrm::TekkinRituCombo_KeyPress(int& keyAscii)
{
    if (keyAscii != vbKeyReturn)
        return;
    keyAscii = 0;
    recordRitu();
    SetFocusTo(dmCombo[1]);
}

void SyokiSetFrm::TekkinRituCombo_LostFocus() { recordRitu(); }

// ---------------------------------------------------------------- foundation lengths

void SyokiSetFrm::storeL(int i, const QString& text)
{
    auto& s = S();
    if (i == 1) s.Syoki_L1 = text;
    else if (i == 2) s.Syoki_L2 = text;
    else {
        // The third length is shared with the third dm box: this method and storedm() each write
        // both fields and set the other box. They set the text directly instead of calling each
        // other, which would never end.
        s.Syoki_L3 = text;
        dmCombo[3]->setEditText(text);
        s.Syoki_dmL3 = text;
    }
}

// Opening the list puts the usual length for the concrete class into the box. It is stored only
// when Enter or the focus loss calls storeL(). Classes other than "0" and "1" leave the box as it
// is.
void SyokiSetFrm::LCombo_DropDown(int i)
{
    const QString& cc = S().ConcClass;
    static const char* c0[] = {"", "45", "40", "25"};
    static const char* c1[] = {"", "40", "35", "25"};
    if (cc == QLatin1String("0"))
        LCombo[i]->setEditText(QString::fromUtf8(c0[i]));
    else if (cc == QLatin1String("1"))
        LCombo[i]->setEditText(QString::fromUtf8(c1[i]));
}

void SyokiSetFrm::LCombo_GotFocus(int i)
{
    CalcPicture->hide();
    KisoHelpFlag = 1;
    setHelpGreen(true);
    ComHelpBotn->show();
    if (LCombo[i]->lineEdit())
        LCombo[i]->lineEdit()->setCursorPosition(LCombo[i]->currentText().size());
}

void SyokiSetFrm::LCombo_KeyPress(int i, int& keyAscii)
{
    if (keyAscii != vbKeyReturn)
        return;
    keyAscii = 0;
    const QString t = LCombo[i]->currentText();
    const double v = num(t);
    // The limits themselves are refused: 11 to 59 pass as whole numbers. A refused value stays in
    // the box and the focus does not move.
    if (!(v > 10 && v < 60))
        return;
    storeL(i, t);
    // After the third length the way divides: before the first step is completed the counts come
    // next, later the finish button.
    if (i < 3)
        SetFocusTo(LCombo[i + 1]);
    else if (Ctx().SinkouStep <= 0)
        SetFocusTo(TikaCombo());
    else if (SyokiEndCom->isEnabled())
        SetFocusTo(SyokiEndCom);
}

void SyokiSetFrm::LCombo_KeyDown(int i, int keyCode)
{
    const QString t = LCombo[i]->currentText();
    const double v = num(t);
    const bool valid = v > 10 && v < 60;
    if (t.isEmpty() || !valid)
        return;
    if (keyCode == vbKeyRight && caretPos(LCombo[i]) >= t.size()) {
        int enter = vbKeyReturn;
        LCombo_KeyPress(i, enter);
    } else if (keyCode == vbKeyLeft && caretPos(LCombo[i]) == 0) {
        // Enter handling is reused to store the value, but it also moves the focus forward. The
        // next line has to come after it to send the focus back instead.
        int enter = vbKeyReturn;
        LCombo_KeyPress(i, enter);
        SetFocusTo(i == 1 ? dmCombo[3] : LCombo[i - 1]);
    }
}

void SyokiSetFrm::LCombo_LostFocus(int i)
{
    storeL(i, LCombo[i]->currentText());
    KisoHelpFlag = 0;
    setHelpGreen(false);
}

// ---------------------------------------------------------------- ground-slab lengths

void SyokiSetFrm::storedm(int i, const QString& text)
{
    auto& s = S();
    if (i == 1) s.Syoki_dmL1 = text;
    else if (i == 2) s.Syoki_dmL2 = text;
    else {
        s.Syoki_dmL3 = text;
        LCombo[3]->setEditText(text);
        s.Syoki_L3 = text;
    }
}

void SyokiSetFrm::dmCombo_GotFocus(int i)
{
    DmHelpFlag = 1;
    ComHelpBotn->show();
    setHelpGreen(true);
    if (dmCombo[i]->lineEdit())
        dmCombo[i]->lineEdit()->setCursorPosition(dmCombo[i]->currentText().size());
    // Entering the third box copies its text to the third L box at once, so the two agree even if
    // nothing is typed.
    if (i == 3)
        storedm(3, dmCombo[3]->currentText());
}

void SyokiSetFrm::dmCombo_KeyPress(int i, int& keyAscii)
{
    if (keyAscii != vbKeyReturn)
        return;
    keyAscii = 0;
    const QString t = dmCombo[i]->currentText();
    const double v = num(t);
    if (!(v > 10 && v < 60))
        return;
    storedm(i, t);
    // Entry order is rate, the three dm boxes, then the three L boxes.
    SetFocusTo(i < 3 ? dmCombo[i + 1] : LCombo[1]);
}

void SyokiSetFrm::dmCombo_KeyDown(int i, int keyCode)
{
    const QString t = dmCombo[i]->currentText();
    if (t.isEmpty())
        return;
    const double v = num(t);
    const bool valid = v > 10 && v < 60;
    if (keyCode == vbKeyRight && caretPos(dmCombo[i]) >= t.size()) {
        if (valid) {
            int enter = vbKeyReturn;
            dmCombo_KeyPress(i, enter);
        }
    } else if (keyCode == vbKeyLeft && caretPos(dmCombo[i]) == 0) {
        if (valid) {
            storedm(i, t);
            SetFocusTo(i == 1 ? static_cast<QWidget*>(TekkinRituCombo) : dmCombo[i - 1]);
        }
    }
}

void SyokiSetFrm::dmCombo_LostFocus(int i)
{
    storedm(i, dmCombo[i]->currentText());
    DmHelpFlag = 0;
    setHelpGreen(false);
}

void SyokiSetFrm::dmCombo_Click(int i)
{
    if (i == 1)
        storedm(1, dmCombo[1]->currentText());
}

// ---------------------------------------------------------------- SD390 and pressure welding

void SyokiSetFrm::ComboSD390_GotFocus()
{
    SD390HelpFlag = 1;
    setHelpGreen(true);
    ComHelpBotn->show();
}

void SyokiSetFrm::ComboSD390_KeyPress(int& keyAscii)
{
    if (keyAscii != vbKeyReturn)
        return;
    keyAscii = 0;
    // The box shows the diameter with a suffix, so "29φ以上" is cut to "29" before the check. An
    // unknown diameter changes nothing and keeps the focus.
    const QString two = ComboSD390->currentText().left(2);
    if (FoundIn(two, QStringLiteral("19*22*25*29*32*35"))) {
        S().SD390Dia = two;
        SetFocusTo(LCombo[1]);
    }
}

void SyokiSetFrm::ComboSD390_KeyDown(int keyCode)
{
    if (keyCode != vbKeyLeft)
        return;
    // Left withdraws the choice. KuiYnOpt_Click(0) hides the box and sets the field to "0" again
    // after the focus loss handler has written to it.
    S().SD390Dia = QStringLiteral("0");
    KuiYnOpt_Click(0);
}

void SyokiSetFrm::ComboSD390_LostFocus()
{
    SD390HelpFlag = 0;
    setHelpGreen(false);
    S().SD390Dia = ComboSD390->currentText().left(2);
}

void SyokiSetFrm::AssetuCombo_Click()
{
    S().Syoki2_2 = AssetuCombo->currentText();
    if (TikaCombo()->isEnabled())
        SetFocusTo(TikaCombo());
}

void SyokiSetFrm::AssetuCombo_KeyPress(int& keyAscii)
{
    S().Syoki2_2 = AssetuCombo->currentText();
    if (keyAscii == vbKeyReturn)
        keyAscii = 0;
    if (TikaCombo()->isEnabled())
        SetFocusTo(TikaCombo());
}

void SyokiSetFrm::AssetuCombo_KeyDown(int keyCode)
{
    if (keyCode == vbKeyUp && num(AssetuCombo->currentText()) > 0)
        SetFocusTo(LCombo[3]);
}

// ---------------------------------------------------------------- options panel

void SyokiSetFrm::ComOption_Click()
{
    setMainEnabled(false);
    OptPicture->show();
    OptPicture->raise();
    SetFocusTo(OptEndCom);
}

void SyokiSetFrm::OptEndCom_Click()
{
    OptPicture->hide();
    // Comes before the focus change, because a disabled box cannot take the focus.
    setMainEnabled(true);
    SetFocusTo(TekkinRituCombo);
}

void SyokiSetFrm::BeamHukuBTNCombo_Commit()
{
    auto& s = S();
    QString spec = s.BeamHukuSpec;
    QString shown;
    // Works on a copy of the stored value, so a refused text cannot leave a half-changed value
    // behind. Refusal falls back to option 0, which clears the field and locks the box.
    if (!BeamHukuAccept(BeamHukuBTNCombo->currentText(), spec, shown)) {
        BeamHukuBTNCombo->setEditText(QString());
        s.BeamHukuSpec.clear();
        setChecked(BeamHukuBTN[1], false);
        setChecked(BeamHukuBTN[0], true);
        BeamHukuBTN_Click(0);
    } else {
        s.BeamHukuSpec = spec;
        BeamHukuBTNCombo->setEditText(shown);
        // Buttons and value must agree: a value accepted while option 0 is still checked switches
        // the group to option 1.
        if (!BeamHukuBTN[1]->isChecked()) {
            setChecked(BeamHukuBTN[0], false);
            setChecked(BeamHukuBTN[1], true);
            BeamHukuBTN_Click(1);
        }
    }
    SetFocusTo(OptEndCom);
}

void SyokiSetFrm::cSlab_Commit(int box)
{
    auto& s = S();
    QString* field[4] = {&s.cSlabBotKei, &s.cSlabBotHon, &s.cSlabTopKei, &s.cSlabTopHon};
    const bool kei = box == 0 || box == 2;
    // Boxes pair up as 0 with 1 and 2 with 3, so box 2 has partner 3 and box 3 has partner 2.
    const int partner = kei ? box + 1 : box - 1;
    vbui::ComboBox* cb = cSlabCombo[box];
    const QString t = cb->currentText();
    const QStringList& permitted = kei ? CSlabKeiList() : CSlabHonList();
    if (!permitted.contains(t)) {
        cb->setEditText(QString());
        field[box]->clear();
        return;
    }
    *field[box] = t;
    const bool mismatch = CSlabMismatch(t, *field[partner]);
    // The Kei value wins over the Hon value. A new Kei that does not fit empties its partner and
    // asks for it again; a new Hon that does not fit is itself refused. The focus runs through
    // boxes 0 to 3 and ends on OptEndCom.
    if (kei) {
        if (mismatch) {
            cSlabCombo[partner]->setEditText(QString());
            field[partner]->clear();
        }
        SetFocusTo(cSlabCombo[partner]);
    } else if (mismatch) {
        cb->setEditText(QString());
        field[box]->clear();
    } else {
        SetFocusTo(box == 1 ? static_cast<QWidget*>(cSlabCombo[2]) : OptEndCom);
    }
}

// ---------------------------------------------------------------- help

void SyokiSetFrm::ComHelpBotn_MouseDown()
{
    // The order of the tests is the priority. Flags that follow the focus come first; ClGlIdx and
    // KaiIdx keep their value after the focus has left, so they serve as a fallback for the box
    // used last.
    int topic = 0;
    if (DmHelpFlag == 1) topic = 1;
    else if (KisoHelpFlag == 1) topic = 2;
    else if (EachKaiHelpFlag == 1) topic = 3;
    else if (KaiHelpFlag == 1) topic = 4;
    else if (SD390HelpFlag == 1) topic = 5;
    else if (ClGlIdx != 0) topic = 6;
    else if (KaiIdx != 0) topic = 7;
    else if (RituHelpFlag == 1) topic = 8;
    if (topic == 0)
        return;
    // Once the message is closed, the focus is put back on the box the topic belongs to, so entry
    // goes on where it stopped.
    InfoBox(HelpText(topic), HelpTitle(topic));
    switch (topic) {
    case 1: SetFocusTo(dmCombo[1]); break;
    case 2: SetFocusTo(LCombo[1]); break;
    case 3:
    case 4:
    case 7:
        if (KaiIdx >= 1 && KaiIdx <= 26) SetFocusTo(KaiText[KaiIdx]);
        break;
    case 5: SetFocusTo(ComboSD390); break;
    case 6:
        if (ClGlIdx >= 1 && ClGlIdx <= 5) SetFocusTo(ClGlText[ClGlIdx]);
        break;
    case 8:
        RituHelpFlag = 0;
        if (TekkinRituCombo->isEnabled()) SetFocusTo(TekkinRituCombo);
        break;
    default: break;
    }
}

// ---------------------------------------------------------------- finish and suspend

void SyokiSetFrm::SyokiEndCom_Click()
{
    // The checks run in entry order. Each one that fails puts the focus on the box concerned and
    // returns, so the file is written only after all of them have passed.
    auto& s = S();
    auto& ctx = Ctx();
    // 1. a diameter shown but never confirmed is taken over
    static const QStringList dias = {"10", "13", "16", "19", "22", "25", "29", "32"};
    if (num(s.Syoki2_2) == 0 && dias.contains(AssetuCombo->currentText()))
        s.Syoki2_2 = AssetuCombo->currentText();
    // 2-3. counts still empty are taken from their boxes
    QString* g[3] = {&s.TikaSu, &s.TijoSu, &s.ToyaSu};
    for (int b = 0; b < 3; ++b) {
        if (g[b]->isEmpty()) {
            *g[b] = CountCombo[b]->currentText();
            if (g[b]->isEmpty()) {
                en(CountCombo[b], true);
                SetFocusTo(CountCombo[b]);
                return;
            }
        }
    }
    // counts over 25 floors are never written
    if (CountSum(s.TikaSu, s.TijoSu, s.ToyaSu) > 25) {
        en(TijoCombo(), true);
        SetFocusTo(TijoCombo());
        return;
    }
    // 4.
    if (num(s.AssetuSpec) > 0 && num(s.Syoki2_2) == 0) {
        SetFocusTo(AssetuCombo);
        return;
    }
    // 5. first pass
    if (ctx.EntryWork == 0) {
        if (!YesNoWarning(FinishConfirmText(), QStringLiteral("初期設定確認"))) {
            // The flag has to change together with the boxes: while it is 0, the count handlers
            // put the stored value back even in an enabled box.
            KaisuOpenFlag = 1;
            for (auto* c : CountCombo)
                en(c, true);
            SetFocusTo(TikaCombo());
            return;
        }
    }
    // floor names follow the counts even when these were never drawn (taken from the boxes
    // or stored by the Left arrow): a file never holds counts without their floor names
    {
        const int B = static_cast<int>(num(s.TikaSu));
        const int G = static_cast<int>(num(s.TijoSu));
        const int T = static_cast<int>(num(s.ToyaSu));
        for (int n = 1; n <= B + G + T + 1 && n <= 26; ++n)
            s.KaiName[n] = FloorName(n, B, G, T);
    }
    // 6. write; a failure leaves the window open and the earlier file as it was
    try {
        qrt95::VuvSyoki_Write(s, fBeamConHaba[1]->isChecked(), OptBtnClmTopHukk[1]->isChecked());
    } catch (const vb::Error& e) {
        ErrorBox(QStringLiteral("初期設定ファイルを書き込めませんでした。\r\r") + e.text,
                 QStringLiteral("初期設定"));
        return;
    }
    // 7-9.
    const bool firstPass = ctx.EntryWork == 0;
    unloadSelf();
    if (!firstPass) {
        ShowStartWindow();
        return;
    }
    ctx.SinkouStep = 1;
    // The settings file has been written by now, so a failure here is reported and the next step
    // still opens.
    try {
        WriteTitle();
    } catch (const vb::Error& e) {
        ErrorBox(e.text, QStringLiteral("初期設定"));
    }
    if (!OpenStep(2))
        ShowStartWindow();
}

// Both answers close the window; only agreeing to suspend writes the stop marker, and a failed
// write does not keep the window open. VuvSyoki_Write() is not called on this way out.
void SyokiSetFrm::SyokiEscCom_Click()
{
    if (AskSuspend()) {
        try {
            qrt95::StrStop_Write(QStringLiteral("01*00+000"));
        } catch (const vb::Error& e) {
            ErrorBox(e.text, QStringLiteral("中断します。"));
        }
    }
    ShowStartWindow();
    unloadSelf();
    // The hook may be unset, so it is tested before the second pair of brackets calls it.
    if (EndProgramHook())
        EndProgramHook()();
}

// Makes the window known by name and as the window of step 1. It has to run before anything opens
// that step; finishing the window then leads to step 2.
void registerSyokiSetFrm()
{
    vbui::Forms::registerForm<SyokiSetFrm>(QStringLiteral("SyokiSetFrm"));
    qrt95::registerStepWindow(1, [] { showSyokiSetFrm(); });
}

} // namespace syoki
