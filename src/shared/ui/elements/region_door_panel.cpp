/*
 * Puts the opening type panel into a corner of the plan canvas and shows it in place of the
 * dimension boxes, finding each control by name on the current form.
 */
#include "shared/ui/elements/region_door_panel.h"

#include "platform/core/vb_error.h"
#include "platform/ui/picturebox.h"
#include "shared/ui/forms/form_calc.h"
#include "shared/ui/forms/form_shell.h"

namespace qrt95 {

namespace {

vbui::Control& controlOf(vbui::Form& form, const char* name)
{
    return need(findControl(form, QString::fromLatin1(name)), name);
}

} // namespace

void DoorTypePicture_Show(float px, float py)
{
    vbui::Form* form = CurForm();
    if (!form)
        throw vb::Error(91);
    auto* canvas = dynamic_cast<vbui::PictureBox*>(&controlOf(*form, "Picture1"));
    vbui::Control& panel = controlOf(*form, "DoorTypePicture");
    // The margin scales with KeyPicture: a width of 400 gives 20.
    const double margin = controlOf(*form, "KeyPicture").Width() / 20;
    placeOpposite(panel, visibleArea(need(canvas, "Picture1"), true), px, py, margin);
    // The boxes are hidden before the panel is shown.
    for (const char* name : {"TextA", "TextB", "TextC", "TextD", "TextE", "TextF", "ComSnpoEnd"})
        setShown(controlOf(*form, name), false);
    setShown(panel, true);
}

} // namespace qrt95
