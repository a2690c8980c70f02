#pragma once
// The earthwork window's sheet mode: the earthwork sheet and the fill sheet, one at a time, in
// grids standing in the canvas's place, with the row and switch buttons and the end button that
// saves both and brings the plan back. The cells are edited in the grids' boxes.
#include "shared/model/jobfiles/earth_sheet_files.h"
#include "shared/ui/sheetgrid/sheet_grid.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace vbui {
class CommandButton;
}

namespace earthwork {

class FrmDokoji;

inline const QString kToFillSheet = QStringLiteral("盛土計算書に切替");
inline const QString kToEarthSheet = QStringLiteral("根切り計算書に切替");

class EarthSheetPanel {
public:
    explicit EarthSheetPanel(FrmDokoji& w);

    qrt95::EarthSheet Sheet;   // EarthSheet
    qrt95::FillSheet Fill;     // FillSheet
    // The answers of the sheets' last readings: the write each save takes.
    qrt95::MayRewrite earthRewrite = qrt95::MayRewrite::Yes;
    qrt95::MayRewrite fillRewrite = qrt95::MayRewrite::Yes;
    // The answer of the drawing numbers' reading at the sheet's build.
    qrt95::MayRewrite numbersRewrite = qrt95::MayRewrite::No;
    // The drawing numbers of a sheet built over a sheet file or a numbers file not read whole:
    // written with the sheet once the user agrees.
    std::optional<std::vector<int16_t>> pendingNumbers;
    qrt95::SheetGrid GridDokoji;
    qrt95::SheetGrid GridMorido;

    vbui::CommandButton* comDkjEditPrint = nullptr;      // 計算書印刷
    vbui::CommandButton* comDkjEditPrintEND = nullptr;   // 終   了
    vbui::CommandButton* ComDKJGyoDel = nullptr;         // 行削除
    vbui::CommandButton* ComDKJGyoAke = nullptr;         // 行開け
    vbui::CommandButton* ComDKJMorido = nullptr;         // 盛土計算書に切替 / 根切り計算書に切替

    // The saved current cell of both grids (0 none yet) and the cell of the last key.
    int16_t SheetCursorCol = 0, SheetCursorRow = 0;
    int16_t SheetEditCol = 0, SheetEditRow = 0;

    bool Shown() const;
    bool EarthShown() const;
    bool FillShown() const;

    // 土工事計算書編集＆印刷.
    void MnuDokojiHensyu_Click();
    void EarthSheet_GridLayout();
    void EarthSheet_GridFill();
    void MoridoGrid();
    // 計算書印刷: the sheet shown printed after the question.
    void comDkjEditPrint_Click();
    void comDkjEditPrintEND_Click();
    // The print panel is up (opened by 計算書印刷): the sheet mode's buttons refuse.
    bool printWaiting() const;
    // The five sheet buttons enabled (on, the print panel closed) or refusing; the switch stays
    // enabled while the cell box is open.
    void sheetButtons_Enable(bool on);
    // A print's command name gone with the print: the heading holds no room for it.
    void commandName_Clear();
    // The sheet buttons side by side after the heading (the row buttons only when shown), the
    // command name and the prompt line after them.
    void sheetButtons_Place();
    void ComDKJGyoAke_Click();
    void ComDKJGyoDel_Click();
    void ComDKJMorido_Click();
    void GridDokoji_KeyDown(int& keyCode);
    void GridMorido_KeyDown(int& keyCode);

private:
    FrmDokoji& w_;
    std::vector<bool> viewShown_;   // the view buttons as the plan showed them
    std::vector<vbui::CommandButton*> viewButtons() const;
    void sheetMode_Enter();
    void earthRow_Show(int row);
    void fillRow_Show(int row);
    void counts_Update();
    void cursor_Save(const qrt95::SheetGrid& g);
    void cursor_Restore(qrt95::SheetGrid& g);
    // Both sheets read from their files, each built where it has no rows.
    void sheets_Prepare();
    // The sheets written, each after its end rows; false (said) when one could not be. A sheet
    // file not read whole is written over only after the user agrees (はい); いいえ leaves it as
    // it was and the save goes on.
    bool earth_Save();
    bool fill_Save();
};

} // namespace earthwork
