/*
 * Gives the earthwork commands their common tools: message boxes, auxiliary marks, entry lookup,
 * menu items and access to the window's state. EarthCommand holds a reference to the FrmDokoji
 * window and works on its live State and PitWork, so changes made through state() act on the
 * window directly. A command that must survive a failed save takes kept() first, changes the
 * state, then calls saveOrTakeBack().
 */
#include "earthwork/commands/earth_command.h"

#include "earthwork/earth_snpo_draw.h"
#include "earthwork/frm_dokoji.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/menu.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_state.h"

namespace earthwork {

QString Earth_Lines(const QStringList& lines) { return lines.join(QLatin1Char('\r')); }

void Earth_ErrorSay(const QString& text) { vbui::MsgBox(text, vbui::vbOKOnly, kEarthErrorTitle); }

void HojoTen_Draw(qrt95::PlanPoint p) { qrt95::Shape_Draw(1, p.x, p.y, 0, 0, 0, kEarthGreen, 0); }
void HojoTen_Erase(qrt95::PlanPoint p) { qrt95::Shape_Draw(1, p.x, p.y, 0, 0, 0, 0, 0); }
void HojoSen_XorDraw(const qrt95::LineArc& e) { qrt95::Rubber_DrawElement(e, kEarthGrey); }

void Earth_TextPair_Draw(qrt95::EarthDrawSheet& sheet, qrt95::PlanPoint at, const QString& first,
                         const QString& second, double size, int32_t colour)
{
    // The font is set before measuring, since the height of the second text is what lifts the
    // first one above it.
    sheet.font(qrt95::kDokojiFontName, sheet.viewRitu() * size);
    const double h = sheet.textHeight(second);
    qrt95::Earth_CenterText_Draw(sheet, at.x, at.y + h, first, size, colour);
    qrt95::Earth_CenterText_Draw(sheet, at.x, at.y, second, size, colour);
}

// The flag is set inside the loop, so an empty list leaves it at 0 and hojoShowOnce draws again at
// the next command.
void Earth_HojoSen_Sekou_Draw(qrt95::EarthworkState& s)
{
    for (const qrt95::LineArc& e : s.HojoSen) {
        HojoSen_XorDraw(e);
        s.HojoSenDspFlag = 1;
    }
    for (const qrt95::EarthDimLine& l : s.SekouLine)
        qrt95::Shape_DrawElement(l.line, kEarthRed);
}

// Marks come off before the lists are emptied, as the lists hold the coordinates needed to remove
// them.
void Earth_HojoTenSen_Clear(qrt95::EarthworkState& s)
{
    for (const qrt95::PlanPoint& p : s.HojoTen)
        HojoTen_Erase(p);
    for (const qrt95::LineArc& e : s.HojoSen)
        HojoSen_XorDraw(e);
    s.HojoTen.clear();
    s.HojoSen.clear();
}

// The first non-empty source wins: with nothing typed, 1200 in the box and 900 as the previous
// entry, the result is 1200. It can still be empty if all three are.
QString Earth_EntryText(qrt95::PlanCommandForm& w, const QString& entry)
{
    if (!entry.isEmpty())
        return entry;
    const QString box = w.CalcDspCombo ? w.CalcDspCombo->Text() : QString();
    if (!box.isEmpty())
        return box;
    return w.CalcMae();
}

vbui::MenuItem* Earth_CommandItem(FrmDokoji& w, vbui::MenuItem* parent, const QString& caption,
                                  const QString& command)
{
    auto* m = new vbui::MenuItem(parent, caption);
    // The command name is captured by copy but the window by reference, so the window must outlive
    // the menu item's handler.
    w.Menu_Set(*m, [&w, command] { w.Dokoji_Command(command); });
    return m;
}

// The cast to a reference throws std::bad_cast for a form that is not a FrmDokoji, so no command
// exists without its window.
EarthCommand::EarthCommand(qrt95::PlanCommandForm& w) : PlanCommand(w), w_(dynamic_cast<FrmDokoji&>(w)) {}

qrt95::EarthworkState& EarthCommand::state() const { return w_.State; }

const qrt95::EarthSnapLists& EarthCommand::snap() const { return w_.SnapLists(); }

bool EarthCommand::save() const { return w_.Earth_Data_Save(); }

// Returned as copies, so later changes to the window do not reach them.
EarthCommand::Kept EarthCommand::kept() const { return {w_.State, w_.PitWork}; }

// State and pit lists go back together, which keeps them matched. Only the data is restored;
// drawing is left to the caller.
bool EarthCommand::saveOrTakeBack(const Kept& before) const
{
    if (save())
        return true;
    w_.State = before.state;
    w_.PitWork = before.work;
    return false;
}

void EarthCommand::buttonsHide() const
{
    qrt95::WariCom_Hide();
    if (w_.ComHelpBotn)
        qrt95::setShown(*w_.ComHelpBotn, false);
}

void EarthCommand::buttonsShow() const
{
    qrt95::WariCom_Show();
    if (w_.ComHelpBotn)
        qrt95::setShown(*w_.ComHelpBotn, true);
}

void EarthCommand::hojoShowOnce() const
{
    // Without this check a second exclusive-or draw would remove the lines already shown.
    if (w_.State.HojoSenDspFlag == 0)
        Earth_HojoSen_Sekou_Draw(w_.State);
}

void EarthCommand::fullSay(qrt95::EarthList list) { Earth_ErrorSay(qrt95::EarthList_FullText(list)); }

// Only Full brings a message; any other outcome short of Added returns false silently, telling the
// caller not to draw.
bool EarthCommand::listed(qrt95::EarthListAdd added, qrt95::EarthList list)
{
    if (added == qrt95::EarthListAdd::Full)
        fullSay(list);
    return added == qrt95::EarthListAdd::Added;
}

void EarthCommand::redraw() const { w_.Plan_Redraw(); }

// Grows with the drawing scale: at 100 the limit is 31700.
float EarthCommand::sheetSpan() { return 317.0f * qrt95::planView().ZuScale; }

} // namespace earthwork
