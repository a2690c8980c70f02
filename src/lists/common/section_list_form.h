#pragma once
// The common shape of the section-list windows: the shell with its index page and detail
// sheet, the print button, the suspend menu, the prompt line in the list windows' way,
// paging, page print, suspend with its resume code, and the end of the step (complete, or
// incomplete after the warning). A member supplies its page drawing, its printer twin,
// its list writer and the number of its resume code.
//
// A list kept per floor (ListMember::perFloor) also has the floor menus (上階へ / 次処理へ,
// 下階へ / ﾒﾆｭｰ画面へ) on the floor stepping of the plan windows (qrt95::FloorSteps): the floor of a
// resume code, the captions, the moves (refused while busy, with the sheet open, or past the end
// floors while a copy waits; the floor's list file written before it is left; the top floor ends
// the step, floor 1 returns to the start window). Its resume code carries the floor. The member
// gives its floor, what it does before leaving a floor, how it opens one, and the first incomplete
// entry of the whole list.
#include "lists/common/list_cells.h"
#include "lists/common/list_members.h"
#include "platform/ui/menu.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/nav/floor_steps.h"
#include "platform/core/palette.h"

#include <QStringList>
#include <functional>

namespace vbui {
class Surface;
}

namespace lists {

inline constexpr int32_t kPromptGrey = vb::palette::kLightGrey;
inline constexpr int kPromptOrange = 0x80FF;
inline constexpr int kPromptRed = 0xFF;

// A plan and the floors (1-based, in order) where a mark's name is mended: "1階・3階のスラブ伏図";
// the plan alone without floors.
QString ListMend_Place(const QList<int>& floors, const QString& plan);

class SectionListForm : public qrt95::ListForm_Shell {
public:
    SectionListForm(const QString& name, qrt95::WorkStep step);

    const ListMember& member() const { return member_; }

    vbui::CommandButton* ComPrint = nullptr;   // "この㌻印刷" on the index page
    vbui::MenuItem* mnufile = nullptr;         // "基本作業"
    vbui::MenuItem* mnuFileStop = nullptr;     // "中      断"
    vbui::MenuItem* mnuToJyokai = nullptr;     // per floor: "上階へ"; "次処理へ" on the top floor
    vbui::MenuItem* mnuToKakai = nullptr;      // per floor: "下階へ"; "ﾒﾆｭｰ画面へ" on floor 1

    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;

    // The prompt: CmdIfmText shown in CMDIfmLabel at the right end of the title, on backColor.
    void ListPrompt_Show(const QString& text, int backColor);
    // The busy text in red; the prompt before it is kept in CmdIfmSave.
    void ListBusy_Begin();
    // The kept prompt again, on grey.
    void ListBusy_End();
    bool ListBusy() const;
    // A data copy is pending while the prompt holds the copy text.
    bool ListCopyPending() const;

    // The page-print button at the lower left of an index page's view (zuScale units a paper
    // millimetre): ComMaePage's width, 0.8 of its height, its lower edge 10 units above -14 mm.
    void PrintButton_Place(double zuScale);
    // Paging and page print.
    void ComMaePage_Click() override;
    void ComNextPage_Click() override;
    virtual void ComPrint_Click();
    // Suspend: asks, writes the list, records the resume code and ends the program.
    virtual void mnuFileStop_Click();
    // The end of the step: a complete list writes and hands over; an incomplete one asks first
    // (naming firstIncomplete when given) and, confirmed, writes, lowers the progress to the step
    // before and returns to the start. A complete list whose write the user let go without a mark
    // it cannot save, or left the file as it was (ListWrite_Run), ends as an incomplete one.
    void ListStep_End(bool complete, const QString& firstIncomplete = QString());

    // ---- per floor ----
    void mnuToKakai_Click();
    void mnuToJyokai_Click();
    // The floor menus' captions for the floor shown, both enabled.
    void FloorMenus_Set();

protected:
    // Page shown, 1-based.
    virtual int& ListCurPage() = 0;
    // Draws the index page of the current page (frame, cards, page buttons).
    virtual void ListPage_Show() = 0;
    // Draws the current page on the printer.
    virtual void ListPage_Print(vbui::Surface& printer) = 0;
    // Writes the list file; false when it was not written (the member has told the user).
    virtual bool ListFile_Write() = 0;
    // A writer's message of failure shown under the list's caption; true when there is none, or
    // when the list file was kept (List_FileKept) and the window may be left once that is told.
    bool ListWrite_Reported(const QString& message);
    // The list file holds marks that were not read, so the write leaves it as it was: the window
    // is still left once that is told.
    virtual bool List_FileKept() const { return false; }
    // A write of the list file through `write` (the member's writer: "" written, else its message).
    // A mark the writer cannot save (a text no list file holds, such as a quote in a name a plan
    // gave it; the writer says which with ListWrite_Unsavable) never traps the window: the user is
    // told where to mend the name (List_MendPlace) and chooses to save the other marks (that mark
    // not saved, its lines in the file kept as they are: ListMarks_Saving), to leave the file as it
    // was, or to stay in the list. True when the window may be left.
    bool ListWrite_Run(const std::function<QString()>& write);
    // Said by the member's writer of the write in progress: the mark it refused for a text that
    // would not read back.
    void ListWrite_Unsavable(const QString& mark) { unsavable_ = mark; }
    // The marks the user let go unsaved in the write in progress (none outside it).
    const QStringList& ListUnsaved() const { return unsaved_; }
    // Where the name of a list mark is mended: its plan and floor ("2階の梁伏図").
    virtual QString List_MendPlace(const QString& mark) { (void)mark; return QString(); }
    // Floor and number of the resume code (the floor shown of a list per floor, the page).
    virtual int ListResumeFloor() { return member_.perFloor ? ListFloor() : 0; }
    virtual int ListResumeNumber() { return ListCurPage(); }

    // ---- per floor ----
    // Adds the floor menus to the menu bar after the window's own (in its constructor).
    void FloorMenus_Add();
    // On activation: the floor of a pending resume code, the floor kept within 1 .. the top floor.
    void ListFloor_Resume();
    // The floor shown (1 .. ListTopFloor()) and the floor a move left last (0 none yet).
    virtual int& ListFloor() { return floor_; }
    virtual int& ListFromFloor() { return fromFloor_; }
    // KaiSu + 1, the roof level.
    virtual int ListTopFloor() const;
    // Before the floor is left (its list file not yet written).
    virtual void ListFloor_Leave() {}
    // Opens the floor ListFloor() after a move.
    virtual void ListFloor_Open() {}
    // For the end of the step: the first incomplete entry of the floors' lists as the warning
    // names it ("2階 C3"); empty when every floor's list is complete.
    virtual QString ListFloors_Incomplete() { return QString(); }
    // True when the floor was reached going up (or is the first shown).
    bool ListFloor_ReachedUpward() { return ListFloor() > ListFromFloor(); }
    // A floor without marks reached going up is passed on upward, its file written as it stands
    // (the prompt emptied first, which ends a waiting copy); false when it was reached going down.
    bool ListFloor_PassUpward();
    // The layout of the print button, after the shell's layout.
    void Shell_Layout() override;

private:
    void stepPage(int delta);
    bool floorRefused(bool upward);
    ListMember member_;
    qrt95::FloorSteps floors_;
    int floor_ = 0, fromFloor_ = 0;
    // The end of the step as an incomplete list's: the progress to the step before, the start.
    void ListStep_EndIncomplete();
    QString unsavable_;
    QStringList unsaved_;
    bool writeShort_ = false;   // the last write left the file as it was or without a mark, by the user's word
};

} // namespace lists
