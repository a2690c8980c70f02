/*
 * Lets the user click a slab, lays guides round its grown outline and enters the figure drawn on
 * them as a stripping region. The slabs are collected once at the start, and the click, the entry
 * and the final run flag all use that list. The click leaves its result in target_ for
 * figureEnter().
 */
#include "earthwork/commands/strip_point_cmd.h"

#include "earthwork/frm_dokoji.h"
#include "earthwork/model/earth_sheet_build.h"
#include "platform/ui/dialogs.h"
#include "shared/model/jobfiles/job_settings.h"

namespace earthwork {

// The region test comes first, so a refused start never asks about the saved sheet.
bool StripPointCommand::mayStart() { return Strip_MayStart(state()) && dokoji().SheetDrop_Asked(); }

using qrt95::LineArc;
using qrt95::PlanPoint;

void StripPointCommand::ownerStart()
{
    target_ = {};
    guidesOff();
    qrt95::EarthSheet_DropFiles();   // asked before the start (Dokoji_Command)
    slabs_ = Strip_Slabs_Collect(dokoji());
    redraw();   // the slabs shown
}

void StripPointCommand::Syudo_Sukitori(PlanPoint& p)
{
    FrmDokoji& w = dokoji();
    qrt95::StripPointTarget t;
    {
        qrt95::PlanBusy busy(w);
        t = qrt95::Syudo_Sukitori(state(), w.PitWork, slabs_, p, qrt95::KaiName_At(w.Kai));
    }
    // Area 0 means no slab was taken; the message tells why and target_ is not touched.
    if (t.area == 0) {
        vbui::MsgBox(t.message, vbui::vbOKOnly, qrt95::kStripErrorTitle);
        return;
    }
    clickTexts(p, t.nameLine, t.depthLine, qrt95::kPitWhite);
    target_ = t;
    linesStart(target_.grown, qrt95::kPitYellow, target_.laid);
}

bool StripPointCommand::figureEnter(const std::vector<LineArc>& figure)
{
    FrmDokoji& w = dokoji();
    const Kept before = kept();
    QStringList notes;
    if (!qrt95::Earth_StripFigure_Enter(state(), w.PitWork, slabs_, target_, figure, int16_t(w.Kai), notes)) {
        const QString why =
            notes.isEmpty() ? QStringLiteral("鋤き取り領域が作成できませんでした") : notes.join(QLatin1Char('\r'));
        vbui::MsgBox(why, vbui::vbOKOnly, qrt95::kStripErrorTitle);
        return true;
    }
    // The run flag is written only for a region that was saved; after a failed save it keeps its
    // value.
    if (!saveOrTakeBack(before))
        return false;
    Strip_Done_Record(w, slabs_);
    return true;
}

} // namespace earthwork
