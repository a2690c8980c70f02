#include "lists/footing/frm_kiso_list.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/printer.h"
#include "platform/ui/screen.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/form_text.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_resume.h"

#include <algorithm>
#include <cmath>

namespace lists {

namespace {

constexpr int kOlive = 0x008080;     // a complete mark
constexpr int kYellow = 0x00FFFF;    // an incomplete one
constexpr int kColumnRed = 0x0000FF;
constexpr int kSheetBlue = 0x800000;
const QString kCardPrompt = QStringLiteral(" リスト入力するデータ画面をクリックして下さい ");
constexpr float kSheetW = 141.42f, kSheetH = 100;

QString& calcText() { return qrt95::formState().CalcText; }

float fit(int k) { return qrt95::formState().ScrnFit[size_t(k)]; }

} // namespace

FrmKisoList::FrmKisoList() : SectionListForm(kName, kStep)
{
    setCaption(kCaption);
    MnuKisoListEnd = new vbui::MenuItem(this, QStringLiteral("基礎リスト終了"));
    MnuKisoListEnd->onClick = [this] { MnuKisoListEnd_Click(); };
    const ListCellTable& cells = DksCells_All();
    for (size_t i = 0; i < cells.size(); ++i) {
        auto* l = new vbui::Label(Picture2);
        l->setName(QString::fromLatin1(cells[i].label));
        l->setAutoSize(true);
        l->onClick = [this, i] { Cell_Click(int(i)); };
        qrt95::setShown(*l, false);
        Cells.push_back(l);
    }
    LblDKSal = new vbui::Label(Picture2);
    LblDKSal->setName(QStringLiteral("LblDKSal"));
    qrt95::setShown(*LblDKSal, false);
}

void FrmKisoList::registerWindow()
{
    vbui::Forms::registerForm<FrmKisoList>(kName);
    qrt95::registerStepWindow(kStep, [] { vbui::Forms::show(kName); });
}

void FrmKisoList::Form_Load()
{
    Marks.clear();
    SectionListForm::Form_Load();
    const double fromLeft = qrt95::runState().FrmLeftSave;
    setLeft(fromLeft != 0 ? fromLeft : (vbui::Screen::Width() - Width()) / 2);
    setTop(0);
    setCaption(QStringLiteral("zize 独立基礎リスト作成 工事名(") + qrt95::jobContext().KojiMei + QStringLiteral(")"));
    setFontSize(fit(7));
    for (vbui::CommandButton* b : {ComPrint, ComMaePage, ComNextPage})
        qrt95::setShown(*b, false);
    qrt95::setShown(*CalcPicture, false);
    qrt95::setShown(*Picture2, false);
    mnuFileStop->setEnabled(true);
    qrt95::VuvSyoki_Open();
    CalcDspCombo->Clear();
    CalcDspCombo->setText(QString());
}

void FrmKisoList::Shell_Layout()
{
    SectionListForm::Shell_Layout();
    WorkMidasiLAbel->setCaption(QStringLiteral("基礎ﾘｽﾄ入力"));
}

QString FrmKisoList::tekkinSw() const
{
    return qrt95::jobSettings().TekkinInpSw;
}

void FrmKisoList::Form_Activate()
{
    qrt95::setCurForm(this);
    WorkMidasiLAbel->setCaption(QStringLiteral(" 独立基礎リスト入力 "));
    ListPrompt_Show(qrt95::kBusyText, kPromptOrange);
    int resumeFloor = 0;
    qrt95::takeResume(resumeFloor);   // the list always opens on page 1
    Picture1->Cls();
    const std::vector<qrt95::DksListRec> stored = qrt95::DksListFile_Read();
    DksGatherResult g = DksMarks_Gather(DksPlans_Read(qrt95::jobSettings().KaiSu), stored);
    Marks = std::move(g.marks);
    GatherNote = DksList_FloorsNote();
    WCLabel->setCaption(GatherNote);
    qrt95::setShown(*WCLabel, true);
    if (!g.leftOut.isEmpty())
        vbui::MsgBox(g.leftOutText(), vbui::vbExclamation, kCaption);
    if (Marks.empty()) {
        MnuKisoListEnd_Click();
        return;
    }
    ListScale = g.ListScale;
    qrt95::PlanViewState& v = qrt95::planView();
    const float s = ListScale;
    v.ViewRitu = 1;
    v.ViewWidth = 317 * s;
    v.ViewHeight = float(-(210 + 6.8655 + 7) * s);
    v.ViewLeft = -32 * s + v.PanX;
    v.ViewTop = float((195 + 7.5 + 7) * s + v.PanY);
    v.PanX = 0;
    v.PanY = 0;
    PageNo = 1;
    ListPage_Show();
    ListPrompt_Show(kCardPrompt, kPromptOrange);
}

ListCardPage FrmKisoList::page() const
{
    ListCardPage p;
    p.grid = {2, 3};
    p.width = 260 * ListScale;
    p.height = 195 * ListScale;
    p.titleHeight = 12 * ListScale;
    return p;
}

void FrmKisoList::PlanFigure_Draw(vbui::Surface& s, int mark, const QRectF& box, int colour) const
{
    const DksMark& m = Marks.at(size_t(mark - 1));
    if (m.Kiso.empty())
        return;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const qrt95::LineArc& e : m.Kiso)
        for (auto [x, y] : {std::pair{e.x1, e.y1}, std::pair{e.x2, e.y2}}) {
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    const double span = std::max<double>({x1 - x0, y1 - y0, 1.0});
    const double k = 0.7 * std::min(box.width(), box.height()) / span;
    const QPointF c = box.center();
    auto px = [&](float x) { return c.x() + (x - (x0 + x1) / 2) * k; };
    auto py = [&](float y) { return c.y() + (y - (y0 + y1) / 2) * k; };
    s.setDrawStyle(0);
    for (const qrt95::LineArc& e : m.Kiso)
        s.Line(px(e.x1), py(e.y1), px(e.x2), py(e.y2), colour);
    for (const qrt95::LineArc& e : m.Clm)
        s.Line(px(e.x1), py(e.y1), px(e.x2), py(e.y2), kColumnRed);
}

void FrmKisoList::pageDraw(vbui::Surface& s, const ListPageLook& look)
{
    const qrt95::PlanViewState& v = qrt95::planView();
    s.Scale(v.ViewLeft, v.ViewTop, v.ViewLeft + v.ViewWidth, v.ViewTop + v.ViewHeight);
    const ListCardPage p = page();
    ListCardPage_Draw(s, p, look, kCaption, PageNo, int(Marks.size()), kDksMaxMarks,
                      [&](const ListCardSlot& slot, const QRectF& box) {
                          DksMark& m = Marks[size_t(slot.mark - 1)];
                          DksMark_IsComplete(m, tekkinSw());
                          const int colour = look.title == 0 ? 0 : (m.flag(1) ? kOlive : kYellow);
                          s.setForeColor(look.title == 0 ? 0 : kYellow);
                          s.setCurrentX(box.left() + box.width() * 0.03);
                          s.setCurrentY(box.bottom() - box.height() * 0.03);
                          s.Print(m.MarkName() + QStringLiteral("  %1ヶ所").arg(m.KasyoSu), false);
                          PlanFigure_Draw(s, slot.mark, box.adjusted(0, 0, 0, -box.height() * 0.12), colour);
                      });
}

void FrmKisoList::ListPage_Show()
{
    Picture1->Cls();
    ListPageLook look;
    look.font = vbui::kGothic;
    look.fontSize = fit(4) * qrt95::planView().ViewRitu;
    pageDraw(*Picture1, look);
    const int marks = std::min<int>(int(Marks.size()), kDksMaxMarks);
    qrt95::setShown(*ComMaePage, PageNo > 1);
    qrt95::setShown(*ComNextPage, PageNo * kDksCardsPerPage < marks);
    qrt95::setShown(*ComPrint, true);
}

void FrmKisoList::ListPage_Print(vbui::Surface& printer)
{
    ListPageLook look{0, 0, 0, vbui::kMincho, 9};
    pageDraw(printer, look);
}

bool FrmKisoList::ListFile_Write()
{
    const DksWriteResult r = DksList_Write(Marks);
    if (r.ok())
        return true;
    vbui::MsgBox(DksWrite_Message(r), vbui::vbExclamation, kCaption);
    return false;
}

void FrmKisoList::promptIdle()
{
    ListPrompt_Show(kListIdleSheetPrompt, kPromptOrange);
}

void FrmKisoList::Picture1_MouseDown(int, int, double x, double y)
{
    if (ListBusy() || Picture2->Visible())
        return;
    int r = 0, c = 0;
    if (!page().slotAt(float(x), float(y), r, c))
        return;
    const int hit = ListCard_Hit(page().grid, PageNo, int(Marks.size()), kDksMaxMarks, r, c);
    if (hit == 0)
        return;   // an empty slot opens and copies nothing
    if (ListCopyPending() && CopyToMark > 0) {
        DksMark& to = Marks[size_t(CopyToMark - 1)];
        const DksMark& from = Marks[size_t(hit - 1)];
        for (int n = DKSkb; n <= DKSTatiag; ++n)
            to.item(n) = from.item(n);
        PageNo = CopyToPage;
        sheetOpen(CopyToMark);
        CopyToMark = 0;
        return;
    }
    sheetOpen(hit);
}

QString FrmKisoList::cellCaption(int index) const
{
    const ListCellDef& c = DksCells_All()[size_t(index)];
    const QString& v = Marks[size_t(OpenMark - 1)].item(c.field);
    return QString::fromUtf8(c.itemName) + QStringLiteral("：") + (v.isEmpty() ? QStringLiteral("＿＿") : v);
}

void FrmKisoList::cellsShow()
{
    Picture2->Scale(0, kSheetH, kSheetW, 0);
    for (size_t i = 0; i < Cells.size(); ++i) {
        vbui::Label& l = *Cells[i];
        qrt95::Label_Font_Set(l, 0, 0x00FFFF, fit(6), 1, 0);
        l.setCaption(cellCaption(int(i)));
        l.setLeft(80);
        l.setTop(kSheetH - 14 - 5.4 * double(i));
        qrt95::setShown(l, true);
    }
}

void FrmKisoList::sheetOpen(int mark)
{
    OpenMark = mark;
    DksMark& m = Marks[size_t(mark - 1)];
    DksMark_IsComplete(m, tekkinSw());
    qrt95::setShown(*ComPrint, false);
    qrt95::setShown(*ComMaePage, false);
    qrt95::setShown(*ComNextPage, false);
    Picture2->setBackColor(kSheetBlue);
    Picture2->Cls();
    qrt95::setShown(*Picture2, true);
    Picture2->Scale(0, kSheetH, kSheetW, 0);
    Picture2->setForeColor(0x00FFFF);
    Picture2->setFontSize(fit(8));
    Picture2->setCurrentX(4);
    Picture2->setCurrentY(kSheetH - 12);
    Picture2->Print(m.MarkName() + QStringLiteral("  %1ヶ所").arg(m.KasyoSu), false);
    PlanFigure_Draw(*Picture2, mark, QRectF(4, 10, 70, 70), m.flag(1) ? kOlive : kYellow);
    cellsShow();
    qrt95::setShown(*ComListClose, true);
    qrt95::setShown(*ComListCopy, true);
    ItemName.clear();
    promptIdle();
}

void FrmKisoList::Cell_Click(int index)
{
    if (ListBusy() || OpenMark < 1)
        return;
    const ListCellDef& c = DksCells_All()[size_t(index)];
    DksMark& m = Marks[size_t(OpenMark - 1)];
    if (c.field == DKSnr && m.Clm.empty())
        return;   // a footing without a column has no slope
    ItemName = QString::fromUtf8(c.itemName);
    calcText().clear();
    QString proposal = Last[DksItem(c.field)];
    if (proposal.isEmpty() && c.sister != 0)
        proposal = Last[DksItem(c.sister)];
    qrt95::ListEdit_Open(*this, *Cells[size_t(index)], proposal, m.item(c.field), QString::fromUtf8(c.prompt),
                         fit(6));
}

void FrmKisoList::CalcDspCombo_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    calcText() = CalcDspCombo->Text();
    CalcEnter();
}

void FrmKisoList::CalcEnter()
{
    QString& entry = calcText();
    qrt95::CalcDspCombo_Add(*this, entry);
    if (ItemName.isEmpty() || OpenMark < 1) {
        CalcDspCombo->setText(entry);
        return;
    }
    DksMark& m = Marks[size_t(OpenMark - 1)];
    const DksCommitResult r = DksCell_Commit(ItemName, entry, m, Last);
    if (!r.errorText.isEmpty())
        vbui::MsgBox(r.errorText, vbui::vbOKOnly, r.errorTitle);
    switch (r.kind) {
    case DksCommitKind::Refused:
    case DksCommitKind::Invalid:
    case DksCommitKind::NoCell:
        CalcDspCombo->setText(entry);
        if (r.focusEntry)
            CalcDspCombo->setFocus();
        return;
    case DksCommitKind::Reopen:
        qrt95::setShown(*CalcPicture, false);
        for (size_t i = 0; i < Cells.size(); ++i)
            if (Cells[i]->Name() == r.reopenLabel)
                Cell_Click(int(i));
        return;
    case DksCommitKind::Accepted: break;
    }
    qrt95::setShown(*CalcPicture, false);
    DksMark_IsComplete(m, tekkinSw());
    cellsShow();
    for (size_t i = 0; i < Cells.size(); ++i)
        if (r.hideEndBarLabel && Cells[i]->Name() == QLatin1String("LblDKSTanKei"))
            qrt95::setShown(*Cells[i], false);
    ItemName.clear();
    promptIdle();
}

void FrmKisoList::ComListClose_Click()
{
    if (ListBusy())
        return;
    qrt95::setShown(*CalcPicture, false);
    ItemName.clear();
    for (vbui::Label* l : Cells)
        qrt95::setShown(*l, false);
    qrt95::setShown(*Picture2, false);
    ListPage_Show();
    ListPrompt_Show(kCardPrompt, kPromptGrey);
}

void FrmKisoList::ComListCopy_Click()
{
    if (ListBusy() || OpenMark < 1)
        return;
    CopyToMark = OpenMark;
    CopyToPage = PageNo;
    ComListClose_Click();
    ListPrompt_Show(kListCopyPrompt, kPromptGrey);
}

void FrmKisoList::MnuKisoListEnd_Click()
{
    // the gathering's busy prompt stands: nothing is written and the window stays
    if (!Marks.empty() && ListBusy())
        return;
    ListStep_End(DksList_FirstIncomplete(Marks, tekkinSw()) == 0);
}

void FrmKisoList::mnuFileStop_Click()
{
    if (ListBusy())
        return;
    SectionListForm::mnuFileStop_Click();
}

} // namespace lists
