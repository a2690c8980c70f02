#pragma once
// The common shape of the section-list windows: the shell with its index page and detail
// sheet, the print button, the suspend menu, the prompt line in the list windows' way,
// paging, page print, suspend with its resume code, and the end of the step (complete, or
// incomplete after the warning). A member supplies its page drawing, its printer twin,
// its list writer and the floor and number of its resume code.
#include "lists/common/list_cells.h"
#include "lists/common/list_members.h"
#include "platform/ui/menu.h"
#include "shared/ui/forms/form_shell.h"

namespace vbui {
class Surface;
}

namespace lists {

inline constexpr int kPromptGrey = 0xC0C0C0;
inline constexpr int kPromptOrange = 0x80FF;
inline constexpr int kPromptRed = 0xFF;

class SectionListForm : public qrt95::ListForm_Shell {
public:
    SectionListForm(const QString& name, qrt95::WorkStep step);

    const ListMember& member() const { return member_; }

    vbui::CommandButton* ComPrint = nullptr;   // "この㌻印刷" on the index page
    vbui::MenuItem* mnufile = nullptr;         // "基本作業"
    vbui::MenuItem* mnuFileStop = nullptr;     // "中      断"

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

    // Paging and page print.
    void ComMaePage_Click() override;
    void ComNextPage_Click() override;
    virtual void ComPrint_Click();
    // Suspend: asks, writes the list, records the resume code and ends the program.
    virtual void mnuFileStop_Click();
    // The end of the step: a complete list writes and hands over; an incomplete one asks first
    // (naming firstIncomplete when given) and, confirmed, writes, lowers the progress to the step
    // before and returns to the start.
    void ListStep_End(bool complete, const QString& firstIncomplete = QString());

protected:
    // Page shown, 1-based.
    virtual int& ListCurPage() = 0;
    // Draws the index page of the current page (frame, cards, page buttons).
    virtual void ListPage_Show() = 0;
    // Draws the current page on the printer.
    virtual void ListPage_Print(vbui::Surface& printer) = 0;
    // Writes the list file; false when it was not written (the member has told the user).
    virtual bool ListFile_Write() = 0;
    // A writer's message of failure shown under the list's caption; true when there is none.
    bool ListWrite_Reported(const QString& message);
    // Floor and number of the resume code (the page by default).
    virtual int ListResumeFloor() const { return 0; }
    virtual int ListResumeNumber() { return ListCurPage(); }
    // The layout of the print button, after the shell's layout.
    void Shell_Layout() override;

private:
    void stepPage(int delta);
    ListMember member_;
};

} // namespace lists
