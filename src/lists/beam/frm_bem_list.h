#pragma once
// The beam list window FrmBEMlist ("梁リスト"), work step 13: one list a floor, gathered from the
// floor's beam plan with its stored list merged back, six cards a page. The model is the shared
// beam list (shared/model/beamlist); the detail sheet is drawn by BemSheetPage_Draw with its labels
// where the drawing places them; cards, sheet, entry, pickers, copies, floors, paging, printing,
// suspend and the end of the step are the card list's (CardListForm).
#include "lists/beam/bem_list_entry.h"
#include "lists/beam/bem_list_sections.h"
#include "lists/beam/bem_page.h"
#include "lists/common/card_list_form.h"
#include "lists/common/list_held.h"
#include "lists/common/list_figure.h"
#include "shared/model/beamlist/bem_complete.h"
#include "shared/model/beamlist/bem_copies.h"

#include <map>
#include <vector>

namespace lists {

class FrmBEMlist : public CardListForm {
public:
    static inline const QString kName = QStringLiteral("FrmBEMlist");
    static inline const QString kCaption = QStringLiteral("梁リスト");
    static constexpr qrt95::WorkStep kStep = qrt95::WorkStep::BeamList;

    FrmBEMlist();
    static void registerWindow();

    std::vector<qrt95::BeamMarkRecord> Marks;   // the floor shown
    ListHeld<qrt95::BeamMarkRecord> Held;   // its file's damaged marks, and whether it may be written over
    std::vector<QString> StoredWidths;      // per mark, its plan width as stored where written otherwise
    BemProposals Def;                            // the cells' proposals, for every mark and floor
    BemStrpChoice Strp;                          // the stirrup type being entered
    qrt95::BemDoneFlags MarkDone;
    qrt95::BemPrevFloorCopy Prev;                // the floor written last

    void Form_Load() override;
    void Shell_Layout() override;
    int floorShown() { return ListFloor(); }
    const ListFigFit& SheetFit() const { return sheetFit_; }
    const BemPageGeom& PageGeom() const { return page_; }

protected:
    Gathered List_Gather() override;
    int List_Count() const override { return int(Marks.size()); }
    int List_Capacity() const override { return qrt95::kBemListMaxMarks; }
    bool List_FileKept() const override { return Held.unreadRest(); }
    QString List_CardTitle(int mark) const override { return Marks.at(size_t(mark - 1)).MarkName; }
    QString List_PageTitle(bool paper) const override;
    QString& List_Value(int mark, int field) override { return BemField(Marks.at(size_t(mark - 1)), field); }
    bool List_MarkComplete(int mark) override;
    int List_FirstIncomplete() override;
    QString List_MarkPlace(int mark) const override;
    ListCommitResult List_Commit(int itemId, QString& entry, int mark) override;
    void List_Figure(vbui::Surface& s, int mark, const QRectF& box, int colour, bool sheet) override;
    QString List_Write() override;
    QString List_MendPlace(const QString& mark) override;
    WriteLoses List_WriteLoses() override;
    bool List_CellOpens(int index, int mark) override;
    bool List_SheetCloses(int mark) override;
    QString List_Proposal(int field) const override;
    int List_FirstField() const override { return 1; }
    int List_LastField() const override { return kBemFieldCount; }
    QStringList List_HelpLines(int itemId) const override;
    QString List_FloorHeading() const override;
    QString List_PagePrompt() const override { return QStringLiteral(" リスト入力する梁の中央付近をクリックして下さい "); }
    int List_PrevFloorFind(int mark) override;
    void List_PrevFloorCopy(int mark, int prevIndex) override;
    void List_CellOpening(int index, int mark, ListCellOpening& o) override;
    void List_SheetOpening(int mark) override;
    const ListCellDef* List_NextCellAfter(int mark, const QString& previous) override;
    void List_CopyValues(const std::vector<QString>& values, int target) override;
    std::vector<ListPickerChoice> List_PickerChoices(int picker, int mark) override;
    ListPickResult List_Pick(int picker, int choice, int cell, int mark) override;
    void List_Picked(int picker, int mark) override;
    void List_SheetPress(int mark, double x, double y) override;
    QRectF List_SheetBox(int mark) override;
    ListSheetDrawing List_SheetDraw(vbui::Surface& s, int mark) override;
    bool List_LabelClick(int mark, const QString& name) override;
    ListPickerPlace List_PickerPlace(int picker, int mark) override;
    // The stirrup-type picker beside the press at (x, y): flush with the card's left or right edge,
    // or centred on the card, centred on the card's height.
    ListPickerPlace StrpPicture_Place(double x, double y) const;
    int List_CardHit(double x, double y) override;
    void ListPage_Show() override;
    void ListPage_Print(vbui::Surface& printer) override;
    void ListFloor_Leave() override;
    QString ListFloors_Incomplete() override;

private:
    qrt95::BeamMarkRecord& mark(int k) { return Marks.at(size_t(k - 1)); }
    std::map<int, QStringList> names_;   // the marks of each floor left, for the end's warning
    ListFigFit sheetFit_;                // where the open sheet's figure stands
    BemPageGeom page_;                   // the card grid of the index page drawn last
    BemSheetView sheetView_;             // where the open sheet stands and its scale
    QPointF strpClick_;                  // StrpClickX, StrpClickY: the last press on the sheet
    bool strpClicked_ = false;
    BemSheetSection strpSec_{};          // StrpPos, StrpSecX .. StrpSecH: the section last pressed
    QString strpWord_;                   // its type word when it was pressed
    int strpChoice_ = 0;                 // the type last picked for it, 1 to 5
    BemPageJob pageJob() const;
    BemFigEnv envOf(int mark, BemTarget target, vbui::Surface& s) const;
    std::vector<bool> completeFlags();
};

} // namespace lists
