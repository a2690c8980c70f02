/*
 * Sets up the shared CalcWindow for the foundations and puts a question about formwork before the
 * run. The constructor, calculation and the closing message feed the base class, while beforeRun
 * may change the job settings that the calculation then starts from.
 */
#include "calc/frm_kiso_keisan.h"

#include "calc/kisocalc/kiso_calculation.h"
#include "platform/core/vb_error.h"
#include "platform/ui/dialogs.h"
#include "shared/model/jobfiles/job_settings.h"

using namespace qrt95;

namespace calc {

FrmKisoKeisan::FrmKisoKeisan()
    : CalcWindow(kName, kCaption, QStringLiteral("KisoKeisanMidasiLAbel"),
                 CalcWindowTexts{KisoCalc_Title(), QStringLiteral("階･基礎計算 "), QStringLiteral("階･基礎計算 "),
                                 QStringLiteral("基礎を計算しています")})
{
    KisoKeisanMidasiLAbel = heading();
}

QString FrmKisoKeisan::foundationsWrittenText(int floors)
{
    if (floors < 1)
        return QStringLiteral("基礎計算が終わりました。");
    return QStringLiteral("基礎計算が終わりました。%1の基礎計算書を書き込みました。").arg(floorsText(floors));
}

Calculation FrmKisoKeisan::calculation(CalcMarks& marks) { return KisoCalculation(&marks); }

void FrmKisoKeisan::beforeRun()
{
    JobSettings& s = jobSettings();
    // a No asks again at the next floor that meets the condition; a Yes is kept for good
    for (size_t k = KisoFormwork_QuestionFloors(s).size(); k > 0; --k) {
        const int answer = vbui::MsgBox(KisoFormwork_QuestionText(), vbui::vbYesNo + vbui::vbExclamation,
                                        KisoFormwork_QuestionTitle());
        if (answer != vbui::vbYes)
            continue;
        // A failed write is reported and goes no further: beforeRun returns normally after the
        // message.
        try {
            KisoFormwork_DeductAll(s);
        } catch (const vb::Error& e) {
            vbui::MsgBox(SyokiFilePath() + QStringLiteral(" を書き込めませんでした。") +
                             (e.text.isEmpty() ? QString() : QStringLiteral("\r\r") + e.text),
                         vbui::vbOKOnly + vbui::vbCritical, KisoFormwork_QuestionTitle());
        }
        return;
    }
}

} // namespace calc
