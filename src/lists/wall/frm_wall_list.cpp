/*
 * Runs the wall list window: it gathers the wall marks, draws them as pages of cards, enlarges one
 * card to a sheet and takes entries there. Two pieces of geometry link the methods. ListPage_Show
 * stores page_, which hit testing, the picker and the sheet use to find a card's centre, so a page
 * must be shown first. List_SheetBox stores sheetView_, which List_SheetDraw and List_PickerPlace
 * read afterwards. A mark's layout is chosen from a picker before its bar cells are offered, and
 * writing joins the marks with the damaged records held since gathering.
 */
#include "lists/wall/frm_wall_list.h"
#include "lists/common/list_file_fields.h"

#include "platform/ui/fonts.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/walllist/wal_marks.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/step_dispatch.h"

#include <algorithm>
#include <cmath>

namespace lists {

namespace {

QString tekkinSw() { return qrt95::jobSettings().TekkinInpSw; }

// The order in which the keyboard walks through the cells. LblHaikin is absent because the picker
// sets it. Each label must also stand in WalCells_All, since List_NextCellAfter uses the cell
// found without a test.
const char* const kLabelOrder[] = {"LblVKei", "LblVKan", "LblHKei", "LblHKan", "LblTanHon", "LblTanKei"};

} // namespace

const ListCellTable& WalCells_All()
{
    using Cell = qrt95::WallCell;
    // The third value is the field that List_Value, List_Proposal and List_NextCellAfter go by;
    // the last is the item id that List_Commit turns back into a WallCell. Changing a field number
    // means changing those methods too. The table is static, so pointers to its cells stay valid.
    static const ListCellTable cells = {
        {"LblVKei", "縦筋径入力", 3, 0, "壁縦筋径を入力(混合配筋の場合 例→10+13[Ret])", 0, 0, int(Cell::VKei)},
        {"LblVKan", "縦筋間隔入力", 4, 0, "壁縦筋間隔を入力", 0, 0, int(Cell::VKan)},
        {"LblHKei", "横筋径入力", 5, 0, "壁横筋径を入力(混合配筋の場合 例→10+13[Ret])", 0, 0, int(Cell::HKei)},
        {"LblHKan", "横筋間隔入力", 6, 0, "壁横筋間隔を入力", 0, 0, int(Cell::HKan)},
        {"LblTanHon", "端部筋本数入力", 7, 0, "壁端部筋本数を入力", 0, 0, int(Cell::TanHon)},
        {"LblTanKei", "端部筋径入力", 8, 0, "壁端部筋径を入力", 0, 0, int(Cell::TanKei)},
        {"LblHaikin", "シングルorダブル", 2, 0, " シングル配筋かダブル配筋か選んで下さい", 0, kWalLayoutPicker,
         int(Cell::Layout)},
    };
    return cells;
}

FrmWAllList::FrmWAllList() : CardListForm(kName, kStep, WalCells_All(), kWalGrid)
{
    setCaption(kCaption);
    mnuWallListEnd = new vbui::MenuItem(this, QStringLiteral("壁リスト終了"));
    mnuWallListEnd->onClick = [this] { mnuWallListEnd_Click(); };
    // Lets the form see a key before the focused control does, which Form_KeyPress needs to take 1
    // and 2 for the picker.
    setKeyPreview(true);
}

void FrmWAllList::registerWindow()
{
    vbui::Forms::registerForm<FrmWAllList>(kName);
    qrt95::registerStepWindow(kStep, [] { vbui::Forms::show(kName); });
}

void FrmWAllList::Form_Load()
{
    Marks.clear();
    // Proposals start afresh with each load instead of carrying over the last entries of an
    // earlier one.
    Last = {};
    CardListForm::Form_Load();
    setCaption(QStringLiteral("zize 壁版リスト作成   工事名(") + qrt95::jobContext().KojiMei + QStringLiteral(")"));
}

void FrmWAllList::Shell_Layout()
{
    CardListForm::Shell_Layout();
    WorkMidasiLAbel->setCaption(QStringLiteral("壁ﾘｽﾄ入力"));
}

void FrmWAllList::Form_Activate()
{
    WorkMidasiLAbel->setCaption(QStringLiteral("壁リスト入力 "));
    CardListForm::Form_Activate();
}

// Acts only while the layout picker is shown; at other times the digits pass through untouched to
// the entry.
void FrmWAllList::Form_KeyPress(int& keyAscii)
{
    if (!PickerShown() || PickerId != kWalLayoutPicker)
        return;
    if (keyAscii == '1' || keyAscii == '2') {
        const int choice = keyAscii - '0';
        // Zeroing the code swallows the key, so the digit does not also land in an entry opened by
        // the choice. '2' - '0' gives choice 2.
        keyAscii = 0;
        Picker_Click(choice);
    }
}

// WallList_Read, WallMarks_Gather over the wall plans of every floor; what a damaged list file or
// the capacity left out is said. Without bar entry the list ends at once.
CardListForm::Gathered FrmWAllList::List_Gather()
{
    const qrt95::WallListRead stored = qrt95::WallList_Read();
    qrt95::WallGatherResult g =
        qrt95::WallMarks_Gather(qrt95::WallPlans_Read(qrt95::jobSettings().KaiSu), stored.marks);
    Marks = std::move(g.marks);
    // Held is tied to the gathered marks, so Marks has to be filled before this.
    Held = ListHeld<qrt95::WallListRecord>(
        stored.kept, stored.marks, Marks, [](const qrt95::WallListRecord& m) { return m.Key; },
        [](const QByteArray& lines) { return ListLines_LeadTexts(lines, 1).value(0); }, {},
        [](const qrt95::WallListRecord& r) {
            // The scan starts at the second field, so a stored mark with nothing but its first
            // field filled does not count as holding entered values.
            return std::any_of(qrt95::kWallListFields.begin() + 1, qrt95::kWallListFields.end(),
                               [&](qrt95::WallText f) { return !(r.*f).isEmpty(); });
        });
    QStringList notes;
    for (const QString& n : {stored.message(), g.leftOutText(),
                             qrt95::ListDamagedValues_Note(QStringLiteral("壁リスト"), qrt95::WallList_DamagedValues(Marks))})
        if (!n.isEmpty())
            notes << n;
    // The notes are returned here too, so damage is still told when no mark is offered for entry.
    // The count given is 0 although Marks keeps what was gathered.
    if (tekkinSw() == QLatin1String("0")) {
        ListPrompt_Show(QString(), kPromptGrey);
        return {0, kWalListScale, notes.join(QStringLiteral("\r\r")), QString(), QString()};
    }
    return {int(Marks.size()), kWalListScale, notes.join(QStringLiteral("\r\r")), QString(), QString()};
}

QString FrmWAllList::List_CardTitle(int k) const
{
    return valuesOf(k, false).title;
}

// Fields count from 1, so field 3 is the third member pointer, at index 2; at() throws for a field
// outside the list. The result is a reference, and assigning to it changes the mark.
QString& FrmWAllList::List_Value(int k, int field)
{
    return mark(k).*qrt95::kWallListFields.at(size_t(field - 1));
}

bool FrmWAllList::List_MarkComplete(int k)
{
    return qrt95::WallMark_IsComplete(mark(k), tekkinSw());
}

// Returns the first incomplete mark, or 0 when there is none, also for an empty list.
int FrmWAllList::List_FirstIncomplete()
{
    for (int k = 1; k <= List_Count(); ++k)
        if (!List_MarkComplete(k))
            return k;
    return 0;
}

// Translates the wall model's outcome into the card list's. Stored and Closed both count as
// accepted, so entry can go on after either.
ListCommitResult FrmWAllList::List_Commit(int itemId, QString& entry, int k)
{
    ListCommitResult r;
    switch (qrt95::WallCell_Commit(qrt95::WallCell(itemId), entry, mark(k), Last)) {
    case qrt95::WallCommit::Stored:
    case qrt95::WallCommit::Closed:
        r.kind = ListCommitKind::Accepted;
        break;
    case qrt95::WallCommit::Rejected:
        r.kind = ListCommitKind::Refused;
        break;
    case qrt95::WallCommit::Emptied:
        r.kind = ListCommitKind::Invalid;
        // The entry is the caller's text, so clearing it here empties what was typed as well.
        entry.clear();
        break;
    case qrt95::WallCommit::NoItem:
        r.kind = ListCommitKind::NoCell;
        break;
    }
    return r;
}

QString FrmWAllList::List_MendPlace(const QString& mark)
{
    const int floor = qrt95::WallKey_Parts(mark).floorNo();
    // A key without a valid floor gives an empty floor list, so the message names no floor.
    return ListMend_Place(floor >= 1 ? QList<int>{floor} : QList<int>{}, QStringLiteral("壁伏図"));
}

QString FrmWAllList::List_Write()
{
    // One kept object serves both ListMarks_Saving and WallList_Write, so the marks saved and the
    // damaged records put back are decided together.
    qrt95::ListKept<qrt95::WallListRecord> kept = Held.forWrite(ListEdits());
    const qrt95::WallListWriteResult r = qrt95::WallList_Write(
        ListMarks_Saving(Marks, ListUnsaved(), Held.asRead(), [](const qrt95::WallListRecord& m) { return m.Key; }, kept),
        kept);
    if (r.status == qrt95::WallListWriteStatus::Unreadable)
        ListWrite_Unsavable(r.key);
    return qrt95::WallListWrite_Message(r);
}

CardListForm::WriteLoses FrmWAllList::List_WriteLoses()
{
    const ListHeldLoses l = Held.loses<qrt95::WallListRecord>(Marks, ListEdits(),
                                             [](const qrt95::WallListRecord& m) { return m.Key; },
                                             QStringLiteral("壁リスト"), qrt95::WallListFileName());
    return {l.lost, l.question};
}

// The case numbers are the field numbers of WalCells_All. The layout, field 2, falls to the
// default and has no proposal.
QString FrmWAllList::List_Proposal(int field) const
{
    const qrt95::WallLastValues& l = Last;
    switch (field) {
    case 3: return l.VKei;
    case 4: return l.VKan;
    case 5: return l.HKei;
    case 6: return l.HKan;
    case 7: return l.TanHon;
    case 8: return l.TanKei;
    default: return QString();
    }
}

// The keyboard's move: the first cell shown on the sheet whose value is empty.
const ListCellDef* FrmWAllList::List_NextCellAfter(int k, const QString&)
{
    const qrt95::WallListRecord& m = mark(k);
    // Until the layout is 1 or 2 no cell is offered; the picker has to be answered first.
    if (m.Haikin != QLatin1String("1") && m.Haikin != QLatin1String("2"))
        return nullptr;
    const bool upstand = qrt95::WallKey_Parts(m.Key).upstand();
    for (const char* label : kLabelOrder) {
        const ListCellDef* c = ListCell_ByLabel(WalCells_All(), QString::fromLatin1(label));
        // Fields 7 and 8 are the end bars, which are asked for only when the key marks an upstand.
        // Any other wall is finished after its four vertical and horizontal bar cells.
        if (!upstand && c->field >= 7)
            continue;
        // The search starts from the beginning each time, so a gap left earlier is found first:
        // with VKei "13" and VKan empty it returns LblVKan, whatever follows.
        if (List_Value(k, c->field).isEmpty())
            return c;
    }
    return nullptr;
}

std::vector<ListPickerChoice> FrmWAllList::List_PickerChoices(int, int)
{
    // The numbers in the captions are the keys Form_KeyPress accepts and the choices List_Pick
    // stores, so the order must not change on its own.
    return {{QStringLiteral("LblSGLIFM"), QStringLiteral("シングル配筋[1]")},
            {QStringLiteral("LblDBLIFM"), QStringLiteral("ダ ブ ル配筋[2]")}};
}

// The layout chosen; the entry goes on at the vertical bar diameter while it is empty.
ListPickResult FrmWAllList::List_Pick(int, int choice, int, int k)
{
    mark(k).Haikin = choice == 1 ? QStringLiteral("1") : QStringLiteral("2");
    ListPickResult r;
    // When a diameter is already there nextLabel stays empty. Changing the layout of a filled mark
    // thus keeps its bars and opens no cell.
    if (mark(k).VKei.isEmpty())
        r.nextLabel = QStringLiteral("LblVKei");
    return r;
}

// After the choice the page's prompt stands until a cell opens.
void FrmWAllList::List_Picked(int, int)
{
    ListPrompt_Show(List_PagePrompt(), kPromptGrey);
}

// The panel over the card centre: an eighth of the sheet's width as its own units, half as high.
ListPickerPlace FrmWAllList::List_PickerPlace(int, int k)
{
    // The centre is in page coordinates, which the sheet shares, so the panel lies over the
    // enlarged card.
    const QPointF c = WalCard_Centre(page_, k);
    ListPickerPlace p{true, c.x(), c.y(), 1};
    // The absolute value keeps the size positive when the box runs the other way. A box 1600 wide
    // gives a panel 200 by 100. sheetView_ must already hold the open sheet.
    p.panelW = std::fabs(sheetView_.box.width()) / 8;
    p.panelH = p.panelW / 2;
    p.labelSize = 10;
    return p;
}

// A press on the wall itself asks for the layout again.
void FrmWAllList::List_SheetPress(int k, double x, double y)
{
    if (PickerShown())
        return;
    const QPointF c = WalCard_Centre(page_, k);
    // The zone reaches 100 units to either side of the centre and 400 up and down, limits
    // excluded: a press 99 across and 399 up counts, one exactly 100 across does not.
    if (std::fabs(x - c.x()) < 100 && std::fabs(y - c.y()) < 400) {
        // The old layout is removed before the picker opens, so the mark has none until a choice
        // is made. Its bar texts are left as they are.
        mark(k).Haikin.clear();
        Cell_Open(QStringLiteral("LblHaikin"));
    }
}

// Gathers what the figure functions need from outside. The measure comes from the surface drawn
// on, so text is fitted to the printer when printing and to the screen otherwise.
WalFigEnv FrmWAllList::envOf(vbui::Surface& s, WalTarget target, double factor) const
{
    WalFigEnv e;
    e.target = target;
    std::copy(std::begin(qrt95::formState().ScrnFit), std::end(qrt95::formState().ScrnFit), e.fit);
    e.factor = factor;
    e.measure = ListSurface_Measure(s);
    return e;
}

WalCardValues FrmWAllList::valuesOf(int k, bool sheet) const
{
    return WalCard_Values(Marks.at(size_t(k - 1)), sheet, [](int floor) { return qrt95::KaiName_At(floor); });
}

// Draws screen and paper alike, so both share one arrangement. The geometry is returned rather
// than stored, which leaves the caller to decide whether it becomes page_.
WalPageGeom FrmWAllList::pageDraw(vbui::Surface& s, bool paper)
{
    qrt95::PlanViewState& v = qrt95::planView();
    // A zoom of 0 means none was set yet. The 1 is written to the shared view state, so other
    // users of that state see it as well.
    if (v.ViewRitu == 0)
        v.ViewRitu = 1;
    // The scale must be set before envOf and the figures, which work in these coordinates.
    s.Scale(v.ViewLeft, v.ViewTop, v.ViewLeft + v.ViewWidth, v.ViewTop + v.ViewHeight);
    const WalFigEnv env = envOf(s, paper ? WalTarget::Paper : WalTarget::Page, v.ViewRitu);
    WalPageBand band;
    band.pageNo = PageNo;
    // An empty list still counts as one page, so the frame shows one page in all rather than none.
    band.pageCount = std::max(WalPage_Count(List_Count()), 1);
    band.kojiMei = qrt95::jobContext().KojiMei;
    band.listScale = ListScale;
    ListFigure frame;
    const WalPageGeom g = WalFrame_Figure(frame, band, env);
    ListFigAt at;
    if (paper)
        at.printerPen = 1;
    ListFigure_DrawAt(s, frame, at, 0);
    const auto [first, last] = WalPage_Marks(PageNo, List_Count());
    for (int k = first; k <= last; ++k) {
        const QPointF c = WalCard_Centre(g, k);
        // Paper uses colour 0 and skips the completeness check. On screen a complete mark is olive
        // and an incomplete one blue.
        const int colour = paper ? 0 : List_MarkComplete(k) ? kWalOlive : kWalBlue;
        ListFigure_DrawAt(s, WalCard_Figure(valuesOf(k, false), c.x(), c.y(), g.cardH, env), at, colour);
    }
    return g;
}

void FrmWAllList::ListPage_Show()
{
    Picture1->Cls();
    // Kept because List_CardHit, the picker and the sheet have to find the cards exactly where
    // this drawing put them.
    page_ = pageDraw(*Picture1, false);
    // The next page is offered only while marks remain beyond this one, so a list that exactly
    // fills its last page gets no further button.
    PageButtons_Show(PageNo > 1, PageNo * kWalCardsPerPage < List_Count(), List_Count() > 0);
}

void FrmWAllList::ListPage_Print(vbui::Surface& printer)
{
    // The geometry returned is dropped on purpose: page_ must go on describing the screen, not the
    // paper.
    pageDraw(printer, true);
}

// The first card of the page whose centre lies nearer than half a card's height.
int FrmWAllList::List_CardHit(double x, double y)
{
    const auto [first, last] = WalPage_Marks(PageNo, List_Count());
    for (int k = first; k <= last; ++k) {
        const QPointF c = WalCard_Centre(page_, k);
        // The zone is a circle, so a press near a card's corner may hit nothing, which gives 0.
        if (std::hypot(x - c.x(), y - c.y()) < page_.cardH / 2)
            return k;
    }
    return 0;
}

// The box and the sheet flag are ignored: the place comes from page_, and the zoom factor is fixed
// at 1.
void FrmWAllList::List_Figure(vbui::Surface& s, int k, const QRectF&, int colour, bool)
{
    const QPointF c = WalCard_Centre(page_, k);
    const WalFigEnv env = envOf(s, colour == 0 ? WalTarget::Paper : WalTarget::Page, 1);
    ListFigure_DrawAt(s, WalCard_Figure(valuesOf(k, false), c.x(), c.y(), page_.cardH, env), {}, colour);
}

// WallSheet_Open: the card enlarged twice with 8 paper millimetres around, away from the card.
QRectF FrmWAllList::List_SheetBox(int k)
{
    const QRectF view(Picture1->ScaleLeft(), Picture1->ScaleTop(), Picture1->ScaleWidth(), Picture1->ScaleHeight());
    // Stored before returning because List_SheetDraw takes its scale from it and List_PickerPlace
    // its panel size.
    sheetView_ = WalSheet_Open(page_, view, ComMaePage->Height(), k, ListScale);
    return sheetView_.box;
}

// WallSheet_Show: the sheet frame and WallSheet_Draw; a mark without layout asks for it.
ListSheetDrawing FrmWAllList::List_SheetDraw(vbui::Surface& s, int k)
{
    const WalSheetView& v = sheetView_;
    // The sheet is an enlarged window on the page coordinates. The card therefore keeps the centre
    // it has in page_, and the scale alone makes it larger.
    s.Scale(v.sheetLeft, v.sheetTop, v.sheetRight, v.sheetBottom);
    const WalFigEnv env = envOf(s, WalTarget::Sheet, v.listRitu);
    WalPageBand band;
    band.pageNo = PageNo;
    band.pageCount = std::max(WalPage_Count(List_Count()), 1);
    band.kojiMei = qrt95::jobContext().KojiMei;
    band.listScale = ListScale;
    ListFigure frame;
    WalSheetFrame_Figure(frame, band, env, page_, v);
    ListFigure_DrawAt(s, frame, {}, kWalOlive);
    const QPointF c = WalCard_Centre(page_, k);
    const WalSheetDrawing d = WalSheet_Figure(mark(k), valuesOf(k, true), c.x(), c.y(), page_.cardH, env);
    ListFigure_DrawAt(s, d.fig, {}, kWalOlive);
    ListSheetDrawing r;
    r.drawn = true;
    r.labels = d.labels;
    // Opening is left to the caller through openLabel, so the picker comes up after the sheet has
    // been drawn.
    if (d.askLayout)
        r.openLabel = QStringLiteral("LblHaikin");
    return r;
}

} // namespace lists
