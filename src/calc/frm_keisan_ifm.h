#pragma once
// The calculation start panel FrmKeisanIFM ("計算インフォーム"): confirms the automatic
// calculation of the chosen board step, offers to keep or delete the keyboard-edit history,
// deletes the earlier results of that calculation and of every later one, and shows the
// calculation window of the step.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/picturebox.h"

#include <QByteArray>
#include <QMap>

namespace calc {

class FrmKeisanIFM : public vbui::Form {
public:
    static inline const QString kName = QStringLiteral("FrmKeisanIFM");
    static inline const QString kCaption = QStringLiteral("計算インフォーム");
    static const QStringList& messageLines();

    FrmKeisanIFM();

    vbui::CommandButton* comKeisan = nullptr;    // "計算スタート"
    vbui::CommandButton* comPRINTA = nullptr;    // "中  止"
    vbui::PictureBox* KosinALPicture = nullptr;  // history panel
    vbui::Label* Labelkosin = nullptr;
    vbui::CommandButton* ComKosinDataKeep = nullptr;
    vbui::CommandButton* ComKosinDataKill = nullptr;
    vbui::Label* MessageLabel[3] = {};           // the three lines of the confirmation
    vbui::Label* CalcStepLabel = nullptr;        // the calculation that "計算スタート" runs
    vbui::Label* CalcReportLabel = nullptr;      // after a chain that stopped: what ran, what did not

    // The line naming the calculation of a board step 18 .. 24.
    static QString calcStepLine(int board);

    int16_t historyPresent = 0;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    void comKeisan_Click();
    void comPRINTA_Click();
    void ComKosinDataKeep_Click();
    void ComKosinDataKill_Click();

private:
    QMap<QString, QByteArray> keptCopies_;   // the working copies 計算スタート deleted
    void Keisan_Dispatch();
    void layout();
};

} // namespace calc
