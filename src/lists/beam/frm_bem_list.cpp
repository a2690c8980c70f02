#include "lists/beam/frm_bem_list.h"
#include "lists/common/list_file_fields.h"

#include "lists/beam/bem_fig_pieces.h"
#include "lists/beam/bem_list_sections.h"
#include "platform/ui/dialogs.h"
#include "shared/model/beamlist/bem_entry.h"
#include "shared/model/beamlist/bem_floor.h"
#include "shared/model/beamlist/bem_gather.h"
#include "shared/model/beamlist/bem_sections.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/state/job_context.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>
#include <cmath>

namespace lists {

namespace {

using qrt95::BeamMarkRecord;

QString tekkinSw() { return qrt95::jobSettings().TekkinInpSw; }
double value(const QString& t) { return qrt95::ListField_Number(t); }

const ListCellDef& cellAt(int index) { return BemCells_All()[size_t(index)]; }
QString labelOf(int index) { return QLatin1String(cellAt(index).label); }

// The five stirrup types of the picker: label, caption, count prompt, the word the sheet shows.
struct StrpType {
    const char* label;
    const char* caption;
    const char* prompt;
    const char* word;
};
const StrpType kStrpTypes[] = {
    {"LblVhonHutuStrp", "縦本数指定通常筋ｽﾀﾗｯﾌﾟ ", "普通ｽﾀﾗｯﾌﾟ縦筋全部の本数を入力して下さい(1以上10以内)", "普通ｽﾀﾗｯﾌﾟ"},
    {"LblVhonUrbonStrp", "縦本数指定ウルボン筋ｽﾀﾗｯﾌﾟ", "Urboｽﾀﾗｯﾌﾟ縦筋全部の本数を入力して下さい(1以上10以内)", "Urbｽﾀﾗｯﾌﾟ"},
    {"LblSpiralStrpOnly", "ｽﾊﾟｲﾗﾙｽﾀﾗｯﾌﾟのみ", "", "ｽﾊﾟｲﾗﾙのみ"},
    {"LblSpiralStrpInTujyo", "ｽﾊﾟｲﾗﾙｽﾀﾗｯﾌﾟ通常中子筋入り",
     "スパイラルと中子(普通筋)を含む縦筋全部の本数を入力(3以上10以内)", "Spir普中子"},
    {"LblSpiralStrpInUrbon", "ｽﾊﾟｲﾗﾙｽﾀﾗｯﾌﾟウルボン中子筋入り",
     "スパイラルと中子(高強筋)を含む縦筋全部の本数を入力(3以上10以内)", "SpirUrb中子"},
};

qrt95::BemPos positionOfCell(const QString& label)
{
    return label.startsWith(QLatin1String("LblL")) ? qrt95::BemPos::L
           : label.startsWith(QLatin1String("LblR")) ? qrt95::BemPos::R
                                                     : qrt95::BemPos::M;
}

} // namespace

FrmBEMlist::FrmBEMlist() : CardListForm(kName, kStep, BemCells_All(), {2, 3})
{
    setCaption(kCaption);
    FloorMenus_Add();
    ComMaeListCopy->setName(QStringLiteral("ComMaeBemListCopy"));
}

void FrmBEMlist::registerWindow()
{
    vbui::Forms::registerForm<FrmBEMlist>(kName);
    qrt95::registerStepWindow(kStep, [] { vbui::Forms::show(kName); });
}

void FrmBEMlist::Form_Load()
{
    Marks.clear();
    CardListForm::Form_Load();
    setCaption(QStringLiteral("zize 梁リスト作成   工事名(") + qrt95::jobContext().KojiMei + QStringLiteral(")"));
}

void FrmBEMlist::Shell_Layout()
{
    CardListForm::Shell_Layout();
    WorkMidasiLAbel->setCaption(QStringLiteral("梁ﾘｽﾄ入力"));
}

// The floor activation's gathering (BemList_Read, BemMarks_Gather): the floor's marks, and what
// a damaged list file or the capacity left out.
CardListForm::Gathered FrmBEMlist::List_Gather()
{
    qrt95::BemFloorOpen open = qrt95::BemFloor_Open(ListFloor());
    Marks = std::move(open.marks);
    StoredWidths = std::move(open.storedWidths);
    // a stored mark of another plan width gives the mark nothing: its lines are not the mark's
    Held = ListHeld<BeamMarkRecord>(
        std::move(open.kept), open.stored, Marks, [](const BeamMarkRecord& m) { return m.MarkName; },
        [](const QByteArray& lines) { return ListLines_LeadTexts(lines, 1).value(0); },
        [](const BeamMarkRecord& stored, const BeamMarkRecord& m) { return qrt95::BemWidth_Fits(stored.PlanWidth, m.PlanWidth); },
        [](const BeamMarkRecord& r) {
            // (its name and plan width are the plan's)
            BeamMarkRecord none;
            none.MarkName = r.MarkName;
            none.PlanWidth = r.PlanWidth;
            return !(r == none);
        });
    const QString notice = qrt95::ListNotes_Join(
        {open.notice, qrt95::ListDamagedValues_Note(QStringLiteral("梁リスト"), qrt95::BemList_DamagedValues(Marks)),
         qrt95::BemList_RefusedNote(Marks)});
    return {int(Marks.size()), 75, notice, QString(), QString()};
}

QString FrmBEMlist::List_PageTitle(bool) const
{
    return qrt95::KaiName_At(const_cast<FrmBEMlist*>(this)->ListFloor()) + QStringLiteral("階 梁リスト");
}

QString FrmBEMlist::List_FloorHeading() const
{
    return qrt95::KaiName_At(const_cast<FrmBEMlist*>(this)->ListFloor()) + QStringLiteral("階梁リスト入力 ");
}

// The card's colour: the mark tested as it stands, the record left as it is.
bool FrmBEMlist::List_MarkComplete(int k)
{
    BeamMarkRecord copy = mark(k);
    return qrt95::BemMark_IsComplete(copy, tekkinSw()) != 0;
}

// Leaving the floor: every mark tested (BemMark_IsComplete), the flags kept for the end.
void FrmBEMlist::ListFloor_Leave()
{
    MarkDone.testFloor(ListFloor(), Marks, tekkinSw());
    QStringList& names = names_[ListFloor()];
    names.clear();
    for (const BeamMarkRecord& m : Marks)
        names << m.MarkName;
}

QString FrmBEMlist::ListFloors_Incomplete()
{
    ListFloor_Leave();
    for (const auto& [floor, names] : names_)
        for (int k = 1; k <= names.size(); ++k)
            if (MarkDone.flag(floor, k) == 0)
                return qrt95::KaiName_At(floor) + QStringLiteral("階 ") + names[k - 1];
    return QString();
}

int FrmBEMlist::List_FirstIncomplete()
{
    for (int k = 1; k <= List_Count(); ++k)
        if (!List_MarkComplete(k))
            return k;
    return 0;
}

QString FrmBEMlist::List_MendPlace(const QString&)
{
    return ListMend_Place({ListFloor()}, QStringLiteral("梁伏図"));
}

QString FrmBEMlist::List_MarkPlace(int k) const
{
    return qrt95::KaiName_At(const_cast<FrmBEMlist*>(this)->ListFloor()) + QStringLiteral("階 ") +
           Marks.at(size_t(k - 1)).MarkName;
}

QString FrmBEMlist::List_Write()
{
    qrt95::ListKept<BeamMarkRecord> kept = Held.forWrite(ListEdits());
    // the marks as they stand, a plan width the user did not edit as the file held it (" 300"),
    // without those the user let go unsaved
    std::vector<BeamMarkRecord> saving = Marks;
    for (size_t k = 0; k < saving.size() && k < StoredWidths.size(); ++k)
        if (!StoredWidths[k].isEmpty() && !ListMark_IsEdited(int(k) + 1))
            saving[k].PlanWidth = StoredWidths[k];
    if (!ListUnsaved().isEmpty())
        saving = ListMarks_Saving(saving, ListUnsaved(), Held.asRead(), [](const BeamMarkRecord& m) { return m.MarkName; },
                                  kept);
    const qrt95::BemListWriteResult r = qrt95::BemFloor_Save(ListFloor(), saving, Prev, kept);
    if (ListUnsaved().isEmpty())   // the write's copy made in the marks themselves, their plan widths the plan's
        for (size_t k = 0; k < saving.size(); ++k) {
            const QString planWidth = Marks[k].PlanWidth;
            Marks[k] = saving[k];
            Marks[k].PlanWidth = planWidth;
        }
    if (r.status == qrt95::ListFileWriteStatus::Unreadable)
        ListWrite_Unsavable(r.markName);
    return r.ok() ? QString() : qrt95::BemListWrite_Message(r, qrt95::BemListFileName(ListFloor()));
}

CardListForm::WriteLoses FrmBEMlist::List_WriteLoses()
{
    const ListHeldLoses l = Held.loses<BeamMarkRecord>(Marks, ListEdits(), [](const BeamMarkRecord& m) { return m.MarkName; },
                                      QStringLiteral("梁リスト"), qrt95::BemListFileName(ListFloor()));
    return {l.lost, l.question};
}

// The calculator's Enter on the open cell (CalcCom_Click 16): the item's commit, then the values
// the sheet shows.
ListCommitResult FrmBEMlist::List_Commit(int itemId, QString& entry, int k)
{
    ListCommitResult r = BemCell_Commit(itemId, entry, mark(k), Def, Strp);
    BemMark_SheetSettle(mark(k), tekkinSw());
    return r;
}

BemPageJob FrmBEMlist::pageJob() const
{
    BemPageJob job;
    job.floorName = qrt95::KaiName_At(const_cast<FrmBEMlist*>(this)->ListFloor());
    job.pageNo = PageNo;
    job.pageCount = std::max(BemPage_Count(int(Marks.size())), 1);
    job.kojiMei = qrt95::jobContext().KojiMei;
    std::copy(std::begin(qrt95::formState().ScrnFit), std::end(qrt95::formState().ScrnFit), job.fit);
    job.tekkinInpSw = tekkinSw();
    if (!qrt95::jobSettings().KBemSuteHaba.isEmpty())
        job.kBemSuteHaba = qrt95::jobSettings().KBemSuteHaba;
    return job;
}

BemFigEnv FrmBEMlist::envOf(int k, BemTarget target, vbui::Surface& s) const
{
    const BemPageJob job = pageJob();
    BemFigEnv e;
    e.target = target;
    e.mark = k;
    const QPointF c = BemCard_Centre(page_, k);
    e.cardX = c.x(), e.cardY = c.y();
    e.cardW = page_.cardW, e.cardH = page_.cardH, e.cardY0 = page_.cardY0, e.textH = page_.textH;
    std::copy(std::begin(job.fit), std::end(job.fit), e.fit);
    e.tekkinInpSw = job.tekkinInpSw;
    e.kBemSuteHaba = job.kBemSuteHaba;
    e.measure = ListFig_SurfaceMeasure(s);
    return e;
}

// The cards' colours: each mark tested as it stands, its record left as it is.
std::vector<bool> FrmBEMlist::completeFlags()
{
    std::vector<bool> done;
    for (int k = 1; k <= List_Count(); ++k)
        done.push_back(List_MarkComplete(k));
    return done;
}

// BemIndexPage_Draw on the screen, with the page buttons; what a card shows settled in its record.
void FrmBEMlist::ListPage_Show()
{
    Picture1->Cls();
    const auto [first, last] = BemPage_Marks(PageNo, List_Count());
    for (int k = first; k >= 1 && k <= last; ++k)
        BemMark_CardSettle(mark(k), tekkinSw());
    page_ = BemIndexPage_Draw(*Picture1, Marks, completeFlags(), pageJob(), false);
    PageButtons_Show(PageNo > 1, PageNo * kBemCardsPerPage < List_Count(), true);
}

// BemIndexPage_Print: the same page on paper.
void FrmBEMlist::ListPage_Print(vbui::Surface& printer)
{
    BemIndexPage_Draw(printer, Marks, completeFlags(), pageJob(), true);
}

// The press on the index page: the first card of the page whose centre lies nearer than half a
// card's width.
int FrmBEMlist::List_CardHit(double x, double y)
{
    const auto [first, last] = BemPage_Marks(PageNo, List_Count());
    for (int k = first; k >= 1 && k <= last; ++k) {
        const QPointF c = BemCard_Centre(page_, k);
        if (std::hypot(x - c.x(), y - c.y()) < page_.cardW / 2)
            return k;
    }
    return 0;
}

// The index card (BemCard_Draw) fitted into a box; the detail sheet is drawn by List_SheetDraw.
void FrmBEMlist::List_Figure(vbui::Surface& s, int k, const QRectF& box, int colour, bool)
{
    const BemFigEnv env = envOf(k, colour == 0 ? BemTarget::Paper : BemTarget::Card, s);
    const BemFigure f = BemCard_Draw(mark(k), env, colour == 0 ? 0 : List_MarkComplete(k) ? kBemOlive : kBemNavy);
    ListFigure_Draw(s, f.fig, box, colour);
}

// BemSheet_Open: the sheet over the half of the index page away from the mark's card.
QRectF FrmBEMlist::List_SheetBox(int k)
{
    const QRectF view(Picture1->ScaleLeft(), Picture1->ScaleTop(), Picture1->ScaleWidth(), Picture1->ScaleHeight());
    sheetView_ = BemSheet_Open(page_, view, ComMaePage->Height(), k);
    return sheetView_.box;
}

// BemSheet_Show: the sheet frame and the mark's sheet (BemSheetPage_Draw) in page units, the
// cell labels where the drawing put them; a mark without section type asks for it.
ListSheetDrawing FrmBEMlist::List_SheetDraw(vbui::Surface& s, int k)
{
    const BemSheetResult r = BemSheetPage_Draw(s, Marks, k, page_, pageJob(), sheetView_);
    sheetFit_ = ListFigFit{QPointF(0, 0), 1, 0, 0, 1};   // presses arrive in page units
    strpClicked_ = false;
    ListSheetDrawing d;
    d.drawn = true;
    d.figure = ListFigure_LineBounds(r.figure.fig);
    for (const BemLabelPlace& l : r.figure.labels)
        d.labels.push_back({l.name, l.caption, l.left, l.top, l.size, l.fore, l.back, l.opaque, l.border, l.visible});
    if (r.askSectionType)
        d.openLabel = QStringLiteral("LblBvDanmen");   // BemSectionType_Ask
    return d;
}

// The position labels (LblBvLftTan, LblBvRitTan run LblBvMidTan_Click): the section type emptied,
// the sheet opened again on its choice.
bool FrmBEMlist::List_LabelClick(int k, const QString& name)
{
    if (name != QLatin1String("LblBvLftTan") && name != QLatin1String("LblBvMidTan") &&
        name != QLatin1String("LblBvRitTan"))
        return false;
    mark(k).DanmenType.clear();
    return true;
}

// The section-type panel centred on the mark's card; the stirrup types by StrpPicture_Place.
ListPickerPlace FrmBEMlist::List_PickerPlace(int picker, int k)
{
    const QPointF c = BemCard_Centre(page_, k);
    if (picker == kBemStirrupPicker)
        return StrpPicture_Place(strpClicked_ ? strpClick_.x() : c.x(), strpClicked_ ? strpClick_.y() : c.y());
    return {true, c.x(), c.y(), 1};
}

ListPickerPlace FrmBEMlist::StrpPicture_Place(double x, double) const
{
    const QPointF c = BemCard_Centre(page_, OpenMark);
    const double s = Picture2->ScaleWidth() / 10;
    if (x <= c.x() - s)
        return {true, c.x() - page_.cardW / 2, c.y(), 0};
    if (x < c.x() + s)
        return {true, c.x(), c.y(), 1};
    return {true, c.x() + page_.cardW / 2, c.y(), 2};
}

// Picture2_MouseDown: a press near a section offers the stirrup types of its position.
void FrmBEMlist::List_SheetPress(int k, double x, double y)
{
    if (PickerShown() && PickerId == kBemSectionPicker)
        return;
    const QPointF c = BemCard_Centre(page_, k);
    const std::vector<BemSheetSection> sections = BemSheet_Sections(mark(k), c.x(), c.y(), page_.cardW);
    const BemSheetSection* hit = BemSheet_SectionHit(sections, QPointF(x, y));
    if (hit == nullptr)
        return;
    const char* labels[] = {"LblLstrpType", "LblMstrpType", "LblRstrpType"};
    const QString label = QLatin1String(labels[int(hit->pos)]);
    if (!BemCell_Shown(*BemCell(label), mark(k), tekkinSw()))
        return;
    strpClick_ = QPointF(x, y);
    strpClicked_ = true;
    // the position marked: its stirrup effaced (drawn again in the sheet's grey) and drawn in
    // yellow; an empty type is two ordinary legs at once
    BeamMarkRecord& m = mark(k);
    QString& type = hit->pos == qrt95::BemPos::L ? m.LstrpType : hit->pos == qrt95::BemPos::R ? m.RstrpType : m.MstrpType;
    if (value(type) > 0)
        BemSheetStirrup_Draw(*Picture2, Marks, k, page_, pageJob(), sheetView_, type, hit->centre.x(), hit->w, hit->h,
                             kBemSilver);
    if (type.isEmpty())
        type = QStringLiteral("2");
    strpSec_ = *hit;
    strpWord_ = BemStirrup_Word(type);
    if (strpWord_.isEmpty())
        strpWord_ = QStringLiteral("普通ｽﾀﾗｯﾌﾟ");
    strpChoice_ = 0;
    BemSheetStirrup_Draw(*Picture2, Marks, k, page_, pageJob(), sheetView_, type, hit->centre.x(), hit->w, hit->h,
                         kBemYellow);
    // the position's type cell, not on the sheet, stands at the press: the count's calculator opens there
    if (vbui::Label* cell = SheetLabel(label)) {
        cell->setLeft(x);
        cell->setTop(y);
    }
    Cell_Open(label);
}

void FrmBEMlist::List_SheetOpening(int k) { BemMark_SheetSettle(mark(k), tekkinSw()); }

bool FrmBEMlist::List_CellOpens(int index, int k)
{
    const BeamMarkRecord& m = mark(k);
    const QString label = labelOf(index);
    // a V mark's slab thickness, an automatic ground-beam level: nothing to enter
    if (label == QLatin1String("LblBvMheigt") && qrt95::BemName_IsVMark(m.MarkName) && value(m.Mheigt) == 0)
        return false;
    return !(label == QLatin1String("LblGLCL") && m.GLCL == QStringLiteral("自動"));
}

// The cells' proposals and prompts (the cell Clicks): the widths name the plan width, a
// cantilever's heights are its root and tip.
void FrmBEMlist::List_CellOpening(int index, int k, ListCellOpening& o)
{
    const BeamMarkRecord& m = mark(k);
    const ListCellDef& c = cellAt(index);
    const QString label = labelOf(index);
    if (c.picker == 0)
        o.proposal = BemCell_Proposal(c, m, Def);
    if (label == QLatin1String("LblBvLwide") || label == QLatin1String("LblBvRwide"))
        o.prompt += m.PlanWidth + QStringLiteral("以上)");
    if (label == QLatin1String("LblBvLwide")) {
        // its own sequence: no highlight, no buttons, the calculator left of the card's centre,
        // the plan width offered for an empty cell
        if (m.Lwide.isEmpty())
            CalcMae_Set(m.PlanWidth);
        const QPointF c = BemCard_Centre(page_, k);
        o.plain = true;
        o.calcAt = QPointF(c.x() - page_.cardW / 4, c.y());
        o.shown = CalcMae();
    }
    if (m.DanmenType == qrt95::kBemMotoSaki) {
        if (label == QLatin1String("LblBvLheigt")) {
            o.item = QStringLiteral("元端梁高入力");
            o.prompt = QStringLiteral("元端の梁高を入力して下さい");
        } else if (label == QLatin1String("LblBvRheigt")) {
            o.item = QStringLiteral("先端梁高入力");
            o.prompt = QStringLiteral("先端の梁高を入力して下さい");
        }
    }
}

QString FrmBEMlist::List_Proposal(int field) const
{
    return Def.at(BemField_Text(field));
}

const ListCellDef* FrmBEMlist::List_NextCellAfter(int k, const QString& previous)
{
    return BemCell_Next(mark(k), previous, tekkinSw());
}

// The data copy from a card (Picture1_MouseDown with the copy prompt): the source's values by the
// copy's rules, the widths by the width rule.
void FrmBEMlist::List_CopyValues(const std::vector<QString>& values, int target)
{
    BeamMarkRecord source;
    for (int n = 1; n <= kBemFieldCount; ++n)
        BemField(source, n) = values[size_t(n - 1)];
    // a target whose sheet never had a type has no middle width yet: its plan width, as its sheet shows
    BeamMarkRecord& t = mark(target);
    if (value(t.Mwide) == 0)
        t.Mwide = t.PlanWidth;
    qrt95::BemMark_DataCopy(source, t);
}

int FrmBEMlist::List_PrevFloorFind(int k) { return qrt95::BemPrevFloor_Find(Prev, mark(k).MarkName); }

void FrmBEMlist::List_PrevFloorCopy(int k, int prevIndex)
{
    if (prevIndex >= 1 && size_t(prevIndex) <= Prev.marks.size())
        qrt95::BemPrevFloor_CopyInto(Prev.marks[size_t(prevIndex - 1)], mark(k));
}

std::vector<ListPickerChoice> FrmBEMlist::List_PickerChoices(int picker, int k)
{
    std::vector<ListPickerChoice> choices;
    if (picker == kBemSectionPicker) {
        // BemSectionType_Ask: 1 to 3, or 1 and 4 for a cantilever
        for (const qrt95::BemSectionChoice& c : qrt95::BemSectionType_Choices(mark(k).MarkName))
            choices.push_back({QStringLiteral("LblBvDanmenIFM%1").arg(c.index), c.caption});
        return choices;
    }
    for (const StrpType& t : kStrpTypes)
        choices.push_back({QLatin1String(t.label), QString::fromUtf8(t.caption)});
    return choices;
}

ListPickResult FrmBEMlist::List_Pick(int picker, int choice, int cell, int k)
{
    BeamMarkRecord& m = mark(k);
    ListPickResult r;
    if (picker == kBemSectionPicker) {
        // LblBvDanmenIFM_Click: the type set, its first height or level cell opened
        const std::vector<qrt95::BemSectionChoice> offered = qrt95::BemSectionType_Choices(m.MarkName);
        if (choice < 1 || size_t(choice) > offered.size())
            return r;
        qrt95::BemSectionType_Choose(m, offered[size_t(choice - 1)].index);
        const bool foundation = qrt95::BemName_IsFoundation(m.MarkName);
        if (foundation)
            r.nextLabel = m.GLCL.isEmpty() ? QStringLiteral("LblGLCL") : QString();
        else if (m.DanmenType == qrt95::kBemMotoSaki)
            r.nextLabel = value(m.Lheigt) == 0 ? QStringLiteral("LblBvLheigt") : QString();
        else
            r.nextLabel = value(m.Mheigt) == 0 ? QStringLiteral("LblBvMheigt") : QString();
        return r;
    }
    // the stirrup type of the cell's position: spiral only at once, the others by their leg count
    Strp.pos = positionOfCell(labelOf(cell));
    strpChoice_ = choice >= 1 && choice <= 5 ? choice : 0;
    if (choice == 3) {
        for (qrt95::BemText f : qrt95::BemStrpType_Fields(m.DanmenType, Strp.pos))
            m.*f = QStringLiteral("2ｽﾊﾟｲﾗﾙのみ");
        return r;
    }
    if (choice < 1 || choice > 5)
        return r;
    const bool spiral = choice >= 4;
    if (Strp.legs.isEmpty())
        Strp.legs = QStringLiteral("2");
    if (spiral && value(Strp.legs) < 3)
        Strp.legs = QStringLiteral("3");
    r.openItem = BemStrpKind_Item(choice);
    r.openId = BemStrpKind_Id(choice);
    r.hideButtons = true;
    r.proposal = Strp.legs;
    r.prompt = QString::fromUtf8(kStrpTypes[choice - 1].prompt);
    return r;
}

// After a stirrup type's pick the pressed section stays marked: its stirrup in yellow over a sheet
// drawn again, the word it had effaced and the chosen one in yellow.
void FrmBEMlist::List_Picked(int picker, int k)
{
    if (picker != kBemStirrupPicker || strpChoice_ == 0 || strpSec_.pos != Strp.pos)
        return;
    const BeamMarkRecord& m = mark(k);
    const QString& type =
        Strp.pos == qrt95::BemPos::L ? m.LstrpType : Strp.pos == qrt95::BemPos::R ? m.RstrpType : m.MstrpType;
    const double x = strpSec_.centre.x();
    if (strpChoice_ == 3) {
        BemSheetStirrup_Draw(*Picture2, Marks, k, page_, pageJob(), sheetView_, type, x, strpSec_.w, strpSec_.h,
                             kBemSilver);
        BemSheetStirrup_Draw(*Picture2, Marks, k, page_, pageJob(), sheetView_, type, x, strpSec_.w, strpSec_.h,
                             kBemYellow);
    } else
        BemSheetStirrupWord_Draw(*Picture2, Marks, k, page_, pageJob(), sheetView_, strpWord_, x, strpSec_.h,
                                 kBemNavy);
    BemSheetStirrupWord_Draw(*Picture2, Marks, k, page_, pageJob(), sheetView_,
                             QString::fromUtf8(kStrpTypes[strpChoice_ - 1].word), x, strpSec_.h, kBemYellow);
    strpChoice_ = 0;
}

// ComListClose_Click's checks: the haunch check opens the height to change, the diameter checks
// say what is wrong; then the mark's flag.
bool FrmBEMlist::List_SheetCloses(int k)
{
    BeamMarkRecord& m = mark(k);
    switch (qrt95::BemHaunch_Check(m)) {
    case qrt95::BemHaunchFix::LeftHeight: Cell_Open(QStringLiteral("LblBvLheigt")); return false;
    case qrt95::BemHaunchFix::RightHeight: Cell_Open(QStringLiteral("LblBvRheigt")); return false;
    case qrt95::BemHaunchFix::None: break;
    }
    if (qrt95::BemBarKei_Check(m)) {
        vbui::MsgBox(qrt95::BemBarKei_Message(), vbui::vbCritical, qrt95::BemBarKei_Title());
        return false;
    }
    if (qrt95::BemStrpKei_Check(m)) {
        vbui::MsgBox(qrt95::BemStrpKei_Message(), vbui::vbCritical, qrt95::BemStrpKei_Title());
        return false;
    }
    MarkDone.testMark(ListFloor(), k, m, tekkinSw());
    return true;
}

QStringList FrmBEMlist::List_HelpLines(int) const
{
    const bool foundation = OpenMark >= 1 && size_t(OpenMark) <= Marks.size() &&
                            qrt95::BemName_IsFoundation(Marks[size_t(OpenMark - 1)].MarkName);
    QStringList lines{
        foundation ? QStringLiteral("新規に地中梁リストデータを入力する場合") : QStringLiteral("新規に梁リストデータを入力する場合"),
        foundation ? QStringLiteral("断面指示後、「ＣＬＧＬ」をマウスでクリックし")
                   : QStringLiteral("断面指示後、「梁成（→高さ）」をマウスでクリックし"),
        QStringLiteral("キーボード（テンキー）で必要数値を入力し、エンターキーを叩いて下さい。"),
        QStringLiteral("入力ターゲットが自動的に移動し、入力操作が早くなります。"),
        QStringLiteral("中子入スタラップを指定する場合は断面の真ん中あたりをクリックして下さい。"),
        QStringLiteral("ハンチを入力する場合は「ハンチなし」の文字をクリックして下さい。"),
        QStringLiteral("断面数を変更する場合は、「位置」段の「全断・中央・両端」などの文字を"),
        QStringLiteral("クリックして下さい")};
    // joined by a blank line; the text ends every line with CR, the last included
    if (!foundation)
        return lines << QString();
    lines << QStringLiteral("地中梁と土間の接合部で、受筋(主筋)本数が無い場合、０を入力して下さい")
              << QStringLiteral("土間接合部の補強Strp筋は、梁に接する土間１枚につき逆L型(定着L2)で計算します。")
              << QStringLiteral("Strp筋が下向きコの字(ﾊｯﾄ型)配筋の場合、L2をｸﾘｯｸし、35d、40dなどの数値で入力して下さい。数値以外は「L2」と判断されます。")
              << QStringLiteral("なお、土間接合部のｺﾝｸﾘｰﾄ・型枠・鉄筋は、土間ｺﾝｸﾘｰﾄ・土間型枠・土間鉄筋として計算され、")
              << QStringLiteral("構造土間、通常スラブ接合部のｺﾝｸﾘｰﾄ・型枠・鉄筋は、スラブｺﾝｸﾘｰﾄ・型枠・鉄筋として計算されます。\r");
    return lines;
}

} // namespace lists
