#include "lists/door/frm_door_list.h"
#include "lists/common/list_file_fields.h"

#include "lists/door/door_list_cells.h"
#include "platform/core/palette.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/doorlist/door_marks.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>
#include <cmath>

namespace lists {

namespace {

using qrt95::DoorMark;

QString tekkinSw() { return qrt95::jobSettings().TekkinInpSw; }

QStringList floorNames()
{
    QStringList names;
    for (int f = 0; f <= qrt95::kFloorSlots; ++f)
        names << qrt95::KaiName_At(f);
    return names;
}

} // namespace

FrmDoorList::FrmDoorList() : CardListForm(kName, kStep, DoorCells_All(), {3, 3})
{
    setCaption(kCaption);
    MnuDoorListEnd = new vbui::MenuItem(this, QStringLiteral("建具リスト終了"));
    MnuDoorListEnd->setName(QStringLiteral("MnuDoorListEnd"));
    MnuDoorListEnd->onClick = [this] { MnuDoorListEnd_Click(); };
    Picture3 = new vbui::PictureBox(Picture2);
    Picture3->setName(QStringLiteral("Picture3"));
    Picture3->onMouseDown = [this](int b, int sh, double x, double y) { Picture3_MouseDown(b, sh, x, y); };
    qrt95::setShown(*Picture3, false);
}

void FrmDoorList::registerWindow()
{
    vbui::Forms::registerForm<FrmDoorList>(kName);
    qrt95::registerStepWindow(kStep, [] { vbui::Forms::show(kName); });
}

void FrmDoorList::Form_Load()
{
    Marks.clear();
    Last = {};
    CardListForm::Form_Load();
    setCaption(QStringLiteral("zize 建具リスト作成   工事名(") + qrt95::jobContext().KojiMei + QStringLiteral(")"));
}

void FrmDoorList::Shell_Layout()
{
    CardListForm::Shell_Layout();
    WorkMidasiLAbel->setCaption(QStringLiteral("建具ﾘｽﾄ入力"));
}

void FrmDoorList::Form_Activate()
{
    WorkMidasiLAbel->setCaption(QStringLiteral("建具リスト入力 "));
    closed_ = false;
    CardListForm::Form_Activate();
}

void FrmDoorList::MnuDoorListEnd_Click()
{
    if (!(List_Count() > 0 && ListBusy()))
        CMDIfmLabel->setCaption(QString());
    ListEnd_Click();
}

// DoorList_Read, then DoorMarks_Gather over the floors' openings and walls; what a damaged file
// or the capacity left out is said.
CardListForm::Gathered FrmDoorList::List_Gather()
{
    const qrt95::DoorListRead saved = qrt95::DoorList_Read();
    std::vector<qrt95::ReadReport> plans;
    qrt95::DoorGatherResult g =
        qrt95::DoorMarks_Gather(qrt95::DoorPlans_Read(qrt95::jobSettings().KaiSu, &plans), saved.marks);
    Marks = std::move(g.marks);
    Held = ListHeld<qrt95::DoorMark>(
        saved.kept, saved.marks, Marks, [](const qrt95::DoorMark& m) { return m.markKey(); },
        [](const QByteArray& lines) {
            // symbol, number, type, places, symbol key, number key, wall key
            const QStringList v = ListLines_LeadTexts(lines, 7);
            return v.size() < 7 ? QString() : v[0] + v[1] + v[6];
        },
        {}, [](const qrt95::DoorMark& r) {
            // (its identity and places are the plans')
            qrt95::DoorMark none;
            for (QString qrt95::DoorMark::* f : {&qrt95::DoorMark::Symbol, &qrt95::DoorMark::Number,
                                                 &qrt95::DoorMark::SymbolKey, &qrt95::DoorMark::NumberKey,
                                                 &qrt95::DoorMark::WallKey})
                none.*f = r.*f;
            none.Places = r.Places;
            return !(r == none);
        },
        [](const qrt95::DoorMark& r) {
            // as the list shows it, with its wall; none where its symbol or number was not read
            // (named by its place then, never by half its name)
            if (r.Symbol.isEmpty() || r.Number.isEmpty())
                return QString();
            return r.WallKey.isEmpty() ? r.Symbol + r.Number
                                       : QStringLiteral("%1%2 (%3)").arg(r.Symbol, r.Number, r.WallKey);
        });
    QStringList notes;
    if (!saved.whole())
        notes << saved.message();
    // an openings plan not read whole (a point it could not read kept as 0 may put an opening on
    // another wall or none): its marks may be missing, which a save asks about first
    QStringList planDamage;
    for (const qrt95::ReadReport& r : plans)
        ListPlanDamage_Add(planDamage, r);
    if (!planDamage.isEmpty())
        notes << ListPlanDamage_Text(planDamage);
    if (!g.leftOut.isEmpty())
        notes << g.leftOutText();
    const QString damaged = qrt95::ListDamagedValues_Note(QStringLiteral("建具リスト"), qrt95::DoorList_DamagedValues(Marks));
    if (!damaged.isEmpty())
        notes << damaged;
    return {int(Marks.size()), float(kDoorListScale), notes.join(QStringLiteral("\r\r")), QString(), QString()};
}

QString FrmDoorList::List_CardTitle(int k) const
{
    return DoorCard_Heading(Marks.at(size_t(k - 1)), floorNames());
}

QString& FrmDoorList::List_Value(int k, int field) { return DoorField(mark(k), field); }

int FrmDoorList::List_LastField() const { return kDoorLastField; }

bool FrmDoorList::List_MarkComplete(int k) { return qrt95::DoorMark_IsComplete(mark(k), tekkinSw()); }

int FrmDoorList::List_FirstIncomplete() { return qrt95::DoorList_FirstIncomplete(Marks, tekkinSw()); }

ListCommitResult FrmDoorList::List_Commit(int itemId, QString& entry, int k)
{
    return DoorCell_Commit(itemId, entry, mark(k), Last);
}

namespace {
QString doorName(const qrt95::DoorMark& m) { return m.Symbol + m.Number; }
} // namespace

// The floors whose openings carry the mark's symbol.
QString FrmDoorList::List_MendPlace(const QString& mark)
{
    const auto m = std::find_if(Marks.begin(), Marks.end(), [&](const qrt95::DoorMark& k) { return doorName(k) == mark; });
    QList<int> floors;
    if (m != Marks.end())
        for (const qrt95::DoorFloorPlan& p : qrt95::DoorPlans_Read(qrt95::jobSettings().KaiSu))
            for (const qrt95::DoorRec& d : p.doors)
                if (d.Kigo == m->Symbol && !floors.contains(p.floor))
                    floors << p.floor;
    return ListMend_Place(floors, QStringLiteral("建具伏図"));
}

QString FrmDoorList::List_Write()
{
    qrt95::ListKept<qrt95::DoorMark> kept = Held.forWrite(ListEdits());
    const std::vector<qrt95::DoorMark> saving = ListMarks_Saving(Marks, ListUnsaved(), Held.asRead(), doorName, kept);
    const qrt95::DoorListWriteResult r = qrt95::DoorList_Write(saving, kept);
    if (r.status == qrt95::DoorListWriteStatus::Unreadable && r.mark >= 1 && size_t(r.mark) <= saving.size())
        ListWrite_Unsavable(doorName(saving[size_t(r.mark - 1)]));
    return r.message();
}

CardListForm::WriteLoses FrmDoorList::List_WriteLoses()
{
    const ListHeldLoses l = Held.loses<qrt95::DoorMark>(Marks, ListEdits(), [](const qrt95::DoorMark& m) { return m.Symbol + m.Number; },
                                       QStringLiteral("建具リスト"), qrt95::DoorListFileName());
    return {l.lost, l.question};
}

// The close button's check (DoorBarKei_Check): a mismatch keeps the sheet open; otherwise the
// positions the type does not use are emptied on a mark the user edited. A mark not edited keeps
// what the file held there (no entry of this window leaves such values; opening and closing its
// sheet is no edit).
bool FrmDoorList::List_SheetCloses(int k)
{
    if (qrt95::DoorBarKei_Mismatch(mark(k))) {
        vbui::MsgBox(qrt95::kDoorBarKeiText, vbui::vbOKCancel | vbui::vbExclamation, qrt95::kDoorBarKeiTitle);
        return false;
    }
    if (ListMark_IsEdited(k))
        qrt95::DoorMark_EmptyUnused(mark(k));
    closed_ = true;
    return true;
}

QString FrmDoorList::List_PagePrompt() const
{
    return closed_ ? QStringLiteral(" リスト入力する建具の中央付近をクリックして下さい ")
                   : QStringLiteral(" 入力する建具リストの中央付近をクリックして下さい ");
}

QString FrmDoorList::List_Proposal(int field) const
{
    if (field < kDoorFirstValueField || field > kDoorLastField)
        return QString();
    return Last.v[size_t(field - kDoorFirstValueField)];
}

QStringList FrmDoorList::List_HelpLines(int) const
{
    return {QStringLiteral("新規にリストデータを入力する場合"), QStringLiteral("キーボード（テンキー）で必要数値を入力し、"),
            QStringLiteral("エンターキーを叩いて下さい。"),
            QStringLiteral("前と同じ数量を入力する場合、空エンターキーを叩いて下さい。"),
            QStringLiteral("入力ターゲットが自動的に移動し、入力操作が早くなります。")};
}

// What the sheet shows stored in the record before it is drawn.
void FrmDoorList::List_SheetOpening(int k) { DoorMark_SheetSettle(mark(k), tekkinSw()); }

const ListCellDef* FrmDoorList::List_NextCell(int k) { return DoorCell_Next(mark(k), tekkinSw()); }

// The type cell opens the picker instead of the calculator.
void FrmDoorList::List_CellOpening(int index, int, ListCellOpening& o)
{
    if (QLatin1String(DoorCells_All()[size_t(index)].label) != kDoorTypeLabel)
        return;
    o.opens = false;
    DoorType_Ask();
}

void FrmDoorList::DoorType_Ask()
{
    const QPointF c = DoorCard_Centre(page_, OpenMark);
    const QRectF box = DoorTypeAsk_Box(Picture2->ScaleWidth(), c.x(), c.y());
    Picture3->setLeft(box.left());
    Picture3->setTop(box.top());
    Picture3->setWidth(std::fabs(box.width()));
    Picture3->setHeight(std::fabs(box.height()));
    Picture3->setBackColor(vb::palette::kWhite);
    Picture3->Cls();
    qrt95::setShown(*Picture3, true);
    const QRectF scale = DoorTypeAsk_Scale();
    Picture3->Scale(scale.left(), scale.top(), scale.right(), scale.bottom());
    DoorFigure_Draw(*Picture3, DoorTypeAsk_Figure(), DoorTarget::Paper);
    ItemName = kDoorTypeItem;
    ItemId = kDoorTypeCell;
    ListPrompt_Show(kDoorTypePrompt, kPromptGrey);
}

void FrmDoorList::Picture3_MouseDown(int, int, double x, double y)
{
    if (ListBusy() || OpenMark < 1 || !Picture3->Visible())
        return;
    DoorMark& m = mark(OpenMark);
    if (const QString t = DoorTypePick_At(x, y); !t.isEmpty()) {
        ListMark_Edited(OpenMark);
        m.OpeningType = t;
    }
    if (!(qrt95::ListField_Number(m.OpeningType) > 0))
        return;   // no type yet: the picker stays
    qrt95::setShown(*Picture3, false);
    ItemName.clear();
    Sheet_Redraw();
    if (qrt95::ListField_Number(m.maxW) == 0)
        Cell_Open(QStringLiteral("LblmaxW"));
}

// A press inside the drawn opening asks for the type again.
void FrmDoorList::List_SheetPress(int k, double x, double y)
{
    if (Picture3->Visible())
        return;
    const QPointF c = DoorCard_Centre(page_, k);
    if (DoorOpening_Hit(mark(k), c.x(), c.y(), x, y))
        Cell_Open(kDoorTypeLabel);
}

// DoorSheet_Place: the sheet in the corner of the page away from the press on the page.
QRectF FrmDoorList::List_SheetBox(int k)
{
    const QRectF view(Picture1->ScaleLeft(), Picture1->ScaleTop(), Picture1->ScaleWidth(), Picture1->ScaleHeight());
    sheetView_ = DoorSheet_Open(page_, view, ComMaePage->Height(), k, PagePress().x(), PagePress().y());
    return sheetView_.box;
}

// DoorSheet_Open: the frame and the mark's sheet, its labels where the drawing put them; a mark
// without a type asks for it.
ListSheetDrawing FrmDoorList::List_SheetDraw(vbui::Surface& s, int k)
{
    qrt95::setShown(*Picture3, false);
    const DoorSheetPage p = DoorSheetPage_Draw(s, Marks, k, page_, pageJob(), sheetView_);
    ListSheetDrawing d;
    d.drawn = true;
    for (const ListLabelPlace& l : p.sheet.figure.labels)
        d.labels.push_back({l.name, l.caption, l.left, l.top, l.size, l.fore, l.back, l.opaque, l.border, l.visible});
    if (p.sheet.askType)
        d.openLabel = kDoorTypeLabel;
    return d;
}

// The first card of the page whose centre lies nearer than half a card's height.
int FrmDoorList::List_CardHit(double x, double y)
{
    const auto [first, last] = DoorPage_Marks(PageNo, List_Count());
    for (int k = first; k >= 1 && k <= last; ++k) {
        const QPointF c = DoorCard_Centre(page_, k);
        if (std::hypot(x - c.x(), y - c.y()) < page_.cardH / 2)
            return k;
    }
    return 0;
}

DoorPageJob FrmDoorList::pageJob() const
{
    DoorPageJob job;
    job.pageNo = PageNo;
    job.pageCount = std::max(DoorPage_Count(int(Marks.size())), 1);
    job.kojiMei = qrt95::jobContext().KojiMei;
    std::copy(std::begin(qrt95::formState().ScrnFit), std::end(qrt95::formState().ScrnFit), job.fit);
    job.viewRitu = qrt95::planView().ViewRitu;
    job.tekkinInpSw = tekkinSw();
    job.kaiName = floorNames();
    return job;
}

std::vector<bool> FrmDoorList::completeFlags() const
{
    std::vector<bool> done;
    for (const DoorMark& m : Marks)
        done.push_back(qrt95::DoorMark_IsComplete(m, tekkinSw()));
    return done;
}

// DoorIndexPage_Draw with the page buttons and the print button; what a card shows settled first.
void FrmDoorList::ListPage_Show()
{
    Picture1->Cls();
    const auto [first, last] = DoorPage_Marks(PageNo, List_Count());
    for (int k = first; k >= 1 && k <= last; ++k)
        DoorMark_CardSettle(mark(k));
    const DoorPageResult r = DoorIndexPage_Draw(*Picture1, Marks, completeFlags(), pageJob());
    page_ = r.geom;
    PageButtons_Show(r.buttons.previous, r.buttons.next, List_Count() > 0);
}

void FrmDoorList::ListPage_Print(vbui::Surface& printer) { DoorIndexPage_Print(printer, Marks, pageJob()); }

// The cards are drawn by the pages; a figure in a box is the card's, for a caller of the family.
void FrmDoorList::List_Figure(vbui::Surface& s, int k, const QRectF& box, int colour, bool)
{
    DoorFigEnv env;
    env.target = colour == 0 ? DoorTarget::Paper : DoorTarget::Card;
    env.cardW = page_.cardW, env.cardH = page_.cardH;
    std::copy(std::begin(qrt95::formState().ScrnFit), std::end(qrt95::formState().ScrnFit), env.fit);
    env.tekkinInpSw = tekkinSw();
    env.kaiName = floorNames();
    env.measure = ListFig_SurfaceMeasure(s);
    ListFigure_Draw(s, DoorCard_Draw(mark(k), env, colour), box, colour);
}

} // namespace lists
