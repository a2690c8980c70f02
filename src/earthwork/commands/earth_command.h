#pragma once
// What the earthwork window's commands share: the command names (the menu captions), the
// window's state and lists, the marks of the auxiliary points and lines, the refusals.
#include "earthwork/model/earth_lists.h"
#include "earthwork/model/earthwork_state.h"
#include "earthwork/model/pit_work.h"
#include "shared/ui/plancmd/plan_command_form.h"
#include "platform/core/palette.h"

#include <QString>
#include <QStringList>

namespace vbui {
class MenuItem;
}
namespace qrt95 {
class EarthDrawSheet;
}

namespace earthwork {

class FrmDokoji;

inline const QString kCmdSoutaiTen = QStringLiteral("相対点");
inline const QString kCmdHeiko = QStringLiteral("平行補助線");
inline const QString kCmdRyotanHeiko = QStringLiteral("両端平行補助線");
inline const QString kCmdHojoDelete = QStringLiteral("補助点・線削除");
inline const QString kCmdSekouLine = QStringLiteral("敷地ライン作図");
inline const QString kCmdSekouDelete = QStringLiteral("敷地ライン削除");
inline const QString kCmdSouHoriLine = QStringLiteral("総掘りライン作図");
inline const QString kCmdSouHoriDelete = QStringLiteral("総掘り領域削除");
inline const QString kCmdMysetuLine = QStringLiteral("埋設躯体外壁ライン");
inline const QString kCmdMysetuDelete = QStringLiteral("埋設外壁ライン削除");
// The depth steps after a figure closes (their step names).
inline const QString kStepSouHoriDepth = QStringLiteral("総掘り深さ");
inline const QString kStepMysetuDepth = QStringLiteral("埋設躯体深さ");

// The title of the outline commands' refusals.
inline const QString kEarthErrorTitle = QStringLiteral("土工事処理　エラー");

// Colours of the earthwork canvas (Windows colour values).
inline constexpr int32_t kEarthRed = vb::palette::kRed;
inline constexpr int32_t kEarthGrey = vb::palette::kGrey;     // auxiliary lines, exclusive-or
inline constexpr int32_t kEarthGreen = vb::palette::kGreen;    // auxiliary points
inline constexpr int32_t kEarthBlue = vb::palette::kBlue;
inline constexpr int32_t kEarthYellow = vb::palette::kYellow;

// Lines joined as the window's message boxes join them (a carriage return alone).
QString Earth_Lines(const QStringList& lines);
// An OK box with the outline commands' title.
void Earth_ErrorSay(const QString& text);

// The auxiliary marks on the canvas: a point's green cross (painted black to take it off), a
// line in exclusive-or grey (drawn again to take it off).
void HojoTen_Draw(qrt95::PlanPoint p);
void HojoTen_Erase(qrt95::PlanPoint p);
void HojoSen_XorDraw(const qrt95::LineArc& e);
// Two texts centred on `at` in the plan's font at size (points at the drawing scale): the first
// above the point, the second on it.
void Earth_TextPair_Draw(qrt95::EarthDrawSheet& sheet, qrt95::PlanPoint at, const QString& first,
                         const QString& second, double size, int32_t colour);
// Earth_HojoSen_Sekou_Draw: the auxiliary lines in exclusive-or grey (the flag set once one is
// drawn), then the site lines in red.
void Earth_HojoSen_Sekou_Draw(qrt95::EarthworkState& s);
// Earth_HojoTenSen_Clear: every auxiliary mark off the canvas, both lists emptied.
void Earth_HojoTenSen_Clear(qrt95::EarthworkState& s);

// The calculator's entry as confirmed: what was typed, else the text the command offered in the
// box (a floor's depth, the previous distance), else the previous entry.
QString Earth_EntryText(qrt95::PlanCommandForm& w, const QString& entry);

// A menu item under parent whose click starts the command (through Dokoji_Command); its caption
// the command's name unless given.
vbui::MenuItem* Earth_CommandItem(FrmDokoji& w, vbui::MenuItem* parent, const QString& caption,
                                  const QString& command);
inline vbui::MenuItem* Earth_CommandItem(FrmDokoji& w, vbui::MenuItem* parent, const QString& command)
{
    return Earth_CommandItem(w, parent, command, command);
}

// A command of the earthwork window.
class EarthCommand : public qrt95::PlanCommand {
public:
    explicit EarthCommand(qrt95::PlanCommandForm& w);

protected:
    FrmDokoji& dokoji() const { return w_; }
    qrt95::EarthworkState& state() const;
    // The member lines, grid lines and corner points of the floor shown.
    const qrt95::EarthSnapLists& snap() const;
    // The state saved, the window's questions and messages included; false when not written.
    bool save() const;
    // The state and the pit working lists before a change.
    struct Kept {
        qrt95::EarthworkState state;
        qrt95::PitWorkLists work;
    };
    Kept kept() const;
    // The state saved after a change; when it cannot be written both go back to `before`. False then.
    bool saveOrTakeBack(const Kept& before) const;
    // The view and help buttons hidden while the command sets itself up, shown again after.
    void buttonsHide() const;
    void buttonsShow() const;
    // The auxiliary and site lines shown when the auxiliary lines are not on the canvas yet.
    void hojoShowOnce() const;
    // A full list said.
    static void fullSay(qrt95::EarthList list);
    // The outcome of adding to a list: true when added; a full list said.
    static bool listed(qrt95::EarthListAdd added, qrt95::EarthList list);
    // The whole earthwork plan drawn again.
    void redraw() const;
    // The sheet's width at the drawing scale: no offset or distance reaches beyond it.
    static float sheetSpan();

private:
    FrmDokoji& w_;
};

} // namespace earthwork
