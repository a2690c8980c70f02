#pragma once
// The earthwork window's print panel PictureDokoINSATU: opened by the menus 根切り図面出力 and
// 盛土図面出力 for the two plans (with the number of copies) and by the sheet editor's 計算書印刷
// for the sheet on view (one copy). Its OK prints, one document a copy, with a progress bar and a
// stop button; a failure is said and leaves panel and window usable.
#include "platform/ui/controls.h"
#include "platform/ui/picturebox.h"
#include "shared/ui/planprint/plan_sheet.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace earthwork {

class FrmDokoji;

inline const QString kNGRPlanWaiting = QStringLiteral("根切り図面を印刷します");
inline const QString kMoridoPlanWaiting = QStringLiteral("盛土図面を印刷します");
inline const QString kEarthSheetWaiting = QStringLiteral("土工事計算書を印刷します");
inline const QString kFillSheetWaiting = QStringLiteral("盛土計算書を印刷します");
inline const QString kPrintCheckPrompt = QStringLiteral("プリンタ接続を確認してください");

// The copies text as a count: a fraction rounded to the nearest whole number (a half to the even
// one), 0 as 1; nothing for a text that is no number in the 16-bit range.
std::optional<int16_t> EarthPrint_Copies(const QString& text);

// One copy of a plan as one print document, traced on the canvas; `progress` takes the bar's
// values. A printer failure abandons the document and leaves its reasons in notes.
qrt95::PlanPrintEnd Earth_NGRPlan_Print(FrmDokoji& w, qrt95::PlanSheet& run, const std::function<void(int)>& progress);
qrt95::PlanPrintEnd Earth_MoridoPlan_Print(FrmDokoji& w, qrt95::PlanSheet& run,
                                           const std::function<void(int)>& progress);

class EarthPrintPanel : public vbui::PictureBox {
public:
    explicit EarthPrintPanel(FrmDokoji& w);

    vbui::Label* LabelDokoINSATU = nullptr;
    vbui::ComboBox* INSATUmaiCOMBO = nullptr;
    vbui::CommandButton* ComDokoInSatu = nullptr;     // OK
    vbui::CommandButton* ComInSatuCanCel = nullptr;   // キャンセル
    vbui::ProgressBar* DokoINsatuProgressBar = nullptr;
    vbui::CommandButton* comKillPrintJob = nullptr;   // 稼動中のﾌﾟﾘﾝﾀを中止する
    int16_t InsatuMaiSu = 0;                          // copies of the current run

    bool Shown() const;
    bool Printing() const { return printing_; }
    // The copies printed by the last OK (each a document).
    int CopiesPrinted() const { return printed_; }

    // 根切り図面出力 / 盛土図面出力.
    void MnuNGRZuInsatu_Click();
    void MnuMoriDoInsatu_Click();
    // 計算書印刷 with the earthwork sheet (fill false) or the fill sheet on view.
    void Sheet_Open(bool fill);
    void ComDokoInSatu_Click();
    void ComInSatuCanCel_Click();
    // Ends the copy being printed (abandoned) and the copies after it; the printer's queue of
    // documents already handed over stays.
    void comKillPrintJob_Click();

private:
    FrmDokoji& w_;
    bool printing_ = false;
    bool stopAsked_ = false;
    int printed_ = 0;
    int elements_ = 0;
    void Layout(bool copies);
    void Plan_Open(bool fill);
    void waiting_Show(const QString& caption, bool copies);
    void viewButtons_Show(bool on);
    void sheetButtons_Show();
    void planEnd();
};

} // namespace earthwork
