/*
 * Builds the column list window's own controls, scales them to the window's width and puts the
 * window into its starting state. The constructor creates every label, button and menu before any
 * layout runs, nearly all of them hidden, so later code only has to show, place or fill them.
 * Form_Load then empties the working model, runs the shared list form's load and connects the cell
 * entry last. Shell_Layout can measure the shared buttons only after the shared layout has placed
 * them, and takes its sizes from those buttons and from the window's width.
 */
#include "lists/column/frm_clm_list.h"

#include "lists/column/clm_list_gather.h"
#include "lists/column/clm_sheet_binding.h"
#include "platform/core/palette.h"
#include "platform/ui/fonts.h"
#include "platform/ui/screen.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/step_dispatch.h"

namespace lists {

namespace {

// The label sizes itself to its caption and font, which is what lets layoutPicker read a usable
// Width and Height from it once the font is set.
vbui::Label* sheetLabel(QWidget* parent, const char* name)
{
    auto* l = new vbui::Label(parent);
    l->setName(QString::fromLatin1(name));
    l->setAutoSize(true);
    qrt95::setShown(*l, false);
    return l;
}

// The caption is decoded as UTF-8 because it is Japanese, while the control name is plain ASCII.
// The label comes back hidden, so showing Picture3 alone reveals no choices.
vbui::Label* pickerLabel(QWidget* parent, const char* name, const char* caption)
{
    vbui::Label* l = sheetLabel(parent, name);
    l->setCaption(QString::fromUtf8(caption));
    l->setBorderStyle(1);
    return l;
}

} // namespace

// The binding receives the window while the control pointers declared here are still null.
// Picture1 and Picture2 come from the base form and already exist when the body runs.
FrmCLMlist::FrmCLMlist() : SectionListForm(kName, kStep), Sheet(std::make_unique<clm::ClmSheetBinding>(*this))
{
    setCaption(kCaption);
    ComMaeListCopy = new vbui::CommandButton(Picture2, QStringLiteral("前階ﾃﾞｰﾀｺﾋﾟｰ"));
    ComMaeListCopy->setName(QStringLiteral("ComMaeListCopy"));
    ComMaeListCopy->onClick = [this] { ComMaeListCopy_Click(); };
    qrt95::setShown(*ComMaeListCopy, false);
    ComWCLayOut = new vbui::CommandButton(Picture1, QStringLiteral("壁柱ﾚｲｱｳﾄ"));
    ComWCLayOut->setName(QStringLiteral("ComWCLayOut"));
    qrt95::setShown(*ComWCLayOut, false);
    buildSheetControls();
    buildPicker();
    // Evaluated at each call rather than stored, so the answer follows the current mark and the
    // sheet's present place and size.
    CalcKeepClear = [this] { return calcKeepClear(); };

    // Created before FloorMenus_Add so that the floor menus come after it.
    mnuWClayOut = new vbui::MenuItem(this, QStringLiteral("壁柱レイアウト"));
    FloorMenus_Add();
}

// Defined here and not in the header, because unique_ptr needs the complete ClmSheetBinding to
// delete it and the header only declares that class.
FrmCLMlist::~FrmCLMlist() = default;

// The step opens the window through its registered name, so both registrations have to use kName.
void FrmCLMlist::registerWindow()
{
    vbui::Forms::registerForm<FrmCLMlist>(kName);
    qrt95::registerStepWindow(kStep, [] { vbui::Forms::show(kName); });
}

// Each table row pairs the address of a member pointer with its control name, and the loop writes
// the new label through that address. A new cell label needs its member in the header and a row
// here; without the row its pointer stays null.
void FrmCLMlist::buildSheetControls()
{
    struct Cell {
        vbui::Label** label;
        const char* name;
    } cells[] = {
        {&LblCvSKhon, "LblCvSKhon"},       {&LblCvSKkei, "LblCvSKkei"},       {&LblCvKYhon, "LblCvKYhon"},
        {&LblCvKYkei, "LblCvKYkei"},       {&LblCvCThon, "LblCvCThon"},       {&LblCvCTkei, "LblCvCTkei"},
        {&LblCvHKhon, "LblCvHKhon"},       {&LblCvHKkei, "LblCvHKkei"},       {&LblCvHPkei, "LblCvHPkei"},
        {&LblCvHPkan, "LblCvHPkan"},       {&LblCvTopHPkei, "LblCvTopHPkei"}, {&LblCvTopHPkan, "LblCvTopHPkan"},
        {&LblCvBotHPkei, "LblCvBotHPkei"}, {&LblCvBotHPkan, "LblCvBotHPkan"}, {&LblCvHPtyp, "LblCvHPtyp"},
        {&LblCvDHPkei, "LblCvDHPkei"},     {&LblCvDHPkan, "LblCvDHPkan"},     {&LblCvDHPtyp, "LblCvDHPtyp"},
        {&LblVdiaHon, "LblVdiaHon"},       {&LblHdiaHon, "LblHdiaHon"},       {&LblVhoopHon, "LblVhoopHon"},
        {&LblHhoopHon, "LblHhoopHon"},
    };
    for (const Cell& c : cells)
        *c.label = sheetLabel(Picture2, c.name);
    struct Arr {
        vbui::ControlArray<vbui::Label>* array;
        const char* name;
    } arrays[] = {{&LblWcSKhon, "LblWcSKhon"}, {&LblWcSKkei, "LblWcSKkei"}, {&LblWcHPkei, "LblWcHPkei"},
                  {&LblWcHPkan, "LblWcHPkan"}, {&LblWcHPkj, "LblWcHPkj"},   {&LblWcHKhon, "LblWcHKhon"},
                  {&LblWcHKkei, "LblWcHKkei"}};
    // Only element 1 is made here; layoutSheetControls loads the others up to kClmListMaxSubs.
    for (const Arr& a : arrays)
        a.array->add(1, sheetLabel(Picture2, a.name));
}

// One box serves several lists of choices. The groups are laid over each other from the same first
// line, so whoever opens the picker has to show the labels of one group only. As a child of
// Picture2 it also disappears with the sheet.
void FrmCLMlist::buildPicker()
{
    Picture3 = new vbui::PictureBox(Picture2);
    Picture3->setName(QStringLiteral("Picture3"));
    Picture3->setBackColor(vb::palette::kLightGrey);
    qrt95::setShown(*Picture3, false);
    ComSelctHoopType = new vbui::CommandButton(Picture3, QStringLiteral("閉"));
    ComSelctHoopType->setName(QStringLiteral("ComSelctHoopType"));
    ComSelctHoopType->onClick = [this] { ComSelctHoopType_Click(); };
    LblCvHUTUhoop = pickerLabel(Picture3, "LblCvHUTUhoop", "通常フープ");
    LblCvVHsjhoop = pickerLabel(Picture3, "LblCvVHsjhoop", "縦横通常筋本数指定");
    LblCvVhUrBon = pickerLabel(Picture3, "LblCvVhUrBon", "縦横ウルボン本数指定");
    LblCvStRaphoop = pickerLabel(Picture3, "LblCvStRaphoop", "ｽﾊﾟｲﾗﾙﾌｰﾌﾟのみ");
    LblCvNkgStRaphoop = pickerLabel(Picture3, "LblCvNkgStRaphoop", "中子入ｽﾊﾟｲﾗﾙﾌｰﾌﾟ");
    LblNoDiaHoop = pickerLabel(Picture3, "LblNoDiaHoop", "ダイヤフープなし");
    LblPLSdiaHoop = pickerLabel(Picture3, "LblPLSdiaHoop", "＋形ダイヤフープ");
    LblXdiaHoop = pickerLabel(Picture3, "LblXdiaHoop", "×形ダイヤフープ");
    LbldiaVHsj = pickerLabel(Picture3, "LbldiaVHsj", "縦横ﾀﾞｲﾔ本数指定");
    LblWcHpKJ1 = pickerLabel(Picture3, "LblWcHpKJ1", "単線フープ ");
    LblWcHpKJ2 = pickerLabel(Picture3, "LblWcHpKJ2", "普通のフープ ");
    LblWcHpKJ3 = pickerLabel(Picture3, "LblWcHpKJ3", "７形フープ ");
    LblWcHpKJ5 = pickerLabel(Picture3, "LblWcHpKJ5", "単線ﾌｰﾌﾟｱﾝｶｰ");
    LblWcHpKJ6 = pickerLabel(Picture3, "LblWcHpKJ6", "普通ﾌｰﾌﾟｱﾝｶｰ");
    LabelsktHutu = pickerLabel(Picture3, "LabelsktHutu", "仕口→普通鉄筋");
    LabelSktOnaj = pickerLabel(Picture3, "LabelSktOnaj", "主Hoop筋と同じ");
}

void FrmCLMlist::Form_Load()
{
    // Reset before the shared load, since the base form reaches the current page and floor through
    // references into M. A reset after it would wipe whatever the load had set there.
    M = ClmListModel{};
    SectionListForm::Form_Load();   // CurForm, screen fit, layout, calculator
    qrt95::FormServicesState& fs = qrt95::formState();
    const double w = Width();
    const double fromLeft = qrt95::runState().FrmLeftSave;
    // A saved position of 0 counts as none, and the window is then centred: on a screen 1920 wide,
    // a window 1000 wide goes to 460, while a saved 300 is used as it stands.
    setLeft(fromLeft != 0 ? fromLeft : (vbui::Screen::Width() - w) / 2);
    setTop(0);
    setCaption(QStringLiteral("zize 柱リスト作成   工事名(") + qrt95::jobContext().KojiMei + QStringLiteral(")"));
    setFontSize(fs.ScrnFit[8]);
    WorkMidasiLAbel->setCaption(QStringLiteral("柱ﾘｽﾄ入力"));
    for (vbui::CommandButton* b : {ComWCLayOut, ComPrint, ComMaePage, ComNextPage, ComHelpBotn})
        qrt95::setShown(*b, false);
    qrt95::setShown(*CalcPicture, false);
    qrt95::setShown(*Picture2, false);
    mnuFileStop->setEnabled(true);
    qrt95::VuvSyoki_Open();
    // Has to follow the model reset above, which would otherwise discard the grid.
    M.plan.grid = ClmGrid_Read();
    CalcDspCombo->Clear();
    CalcDspCombo->setText(QString());
    // The place of a formula error is kept outside the window, so its text and row are cleared
    // together lest an earlier error still be pointed at.
    qrt95::calcErrors().SikiErrBasyo.clear();
    qrt95::calcErrors().SikiErrBasyoRow = 0;
    Entry_Wire();
}

void FrmCLMlist::Shell_Layout()
{
    // Comes first because the layouts below measure ComListClose, ComMaePage and both picture
    // boxes.
    SectionListForm::Shell_Layout();
    WorkMidasiLAbel->setCaption(QStringLiteral("柱ﾘｽﾄ入力"));
    layoutSheetControls();
    layoutPicker();
}

void FrmCLMlist::layoutSheetControls()
{
    // Font sizes grow with the window: at a width of 1200, k is 1.2, giving 0.72 for the copy
    // button and 0.96 for the cell labels.
    const double k = Width() / 1000;
    ComMaeListCopy->setFontName(vbui::kGothic);
    ComMaeListCopy->setFontSize(0.6 * k);
    ComMaeListCopy->setWidth(1.4 * ComListClose->Width());
    ComMaeListCopy->setHeight(ComListClose->Height());
    ComMaeListCopy->setLeft(ComListClose->Left());
    // Bottom left corner of the sheet, using the height set just above. ClmSheet_Open later moves
    // the button up between the two top buttons.
    ComMaeListCopy->setTop(Picture2->ScaleHeight() - ComMaeListCopy->Height());
    const double ph = Picture1->Height() / 20;
    ComWCLayOut->setFontName(vbui::kGothic);
    ComWCLayOut->setFontSize(0.8 * k);
    ComWCLayOut->setHeight(ph);
    ComWCLayOut->setWidth(4 * ComMaePage->Height());
    ComWCLayOut->setLeft(ComMaePage->Left());
    // Sits on the bottom edge of the page with a small margin. ScaleTop is added because the
    // page's coordinates need not start at 0.
    ComWCLayOut->setTop(Picture1->ScaleTop() + Picture1->ScaleHeight() - ph - ComMaePage->Height() / 10);
    for (auto* arr : {&LblWcSKhon, &LblWcSKkei, &LblWcHPkei, &LblWcHPkan, &LblWcHPkj, &LblWcHKhon, &LblWcHKkei}) {
        (*arr)(1).setFontName(vbui::kGothic);
        (*arr)(1).setFontSize(0.8 * k);
        // Element 1 has its font name and size by now; the loaded elements are given only the
        // size.
        for (int j = 2; j <= kClmListMaxSubs; ++j)
            arr->Load(j)->setFontSize(0.8 * k);
    }
}

void FrmCLMlist::layoutPicker()
{
    const double k = Width() / 1000;
    const std::vector<std::vector<vbui::Label*>> groups = {
        {LblCvHUTUhoop, LblCvVHsjhoop, LblCvVhUrBon, LblCvStRaphoop, LblCvNkgStRaphoop},
        {LblNoDiaHoop, LblPLSdiaHoop, LblXdiaHoop, LbldiaVHsj},
        {LblWcHpKJ1, LblWcHpKJ2, LblWcHpKJ3, LblWcHpKJ5, LblWcHpKJ6},
        {LabelsktHutu, LabelSktOnaj},
    };
    // Fonts go first: the labels size themselves, and the height and width read below depend on
    // the font.
    for (const auto& g : groups)
        for (vbui::Label* l : g) {
            l->setFontName(vbui::kGothic);
            l->setFontSize((l == LabelsktHutu || l == LabelSktOnaj ? 0.6 : 0.8) * k);
        }
    // One line of text is the unit for the whole picker. The longest group has five labels, whose
    // last one starts at 5.5 h and ends near 6.5 h, inside the box height of 8 h. A group of seven
    // would run past the bottom.
    const double h = LblPLSdiaHoop->Height();
    Picture3->setWidth(1.1 * LblCvVhUrBon->Width());
    Picture3->setHeight(8 * h);
    ComSelctHoopType->setFontSize(0.6 * k);
    ComSelctHoopType->setHeight(h);
    ComSelctHoopType->setWidth(2 * h);
    ComSelctHoopType->setTop(0);
    // Right-aligned, so it needs the button's width and the box's width to be set already.
    ComSelctHoopType->setLeft(Picture3->ScaleWidth() - ComSelctHoopType->Width());
    // each picker lists its choices from the second line down
    for (const auto& g : groups)
        for (size_t i = 0; i < g.size(); ++i) {
            g[i]->setLeft(h / 4);
            // The first choice starts at 1.5 h, half a line below the close button, which takes
            // the strip from 0 to h.
            g[i]->setTop((i + 1.5) * h);
        }
}

// Hides the picker without touching the model, so the hoop type stays as it was.
void FrmCLMlist::ComSelctHoopType_Click()
{
    qrt95::setShown(*Picture3, false);
}

} // namespace lists
