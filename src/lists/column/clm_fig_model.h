#pragma once
// The column list window's model as its drawings read it: one mark as a ClmFig, the page
// values as a ClmPage, and what a wall column's section derived taken back into the mark.
#include "lists/column/clm_fig_data.h"
#include "lists/column/clm_list_model.h"

namespace clm {

// Mark k of the model, placed on its card (outline, parts, anchors).
ClmFig figFromModel(const lists::ClmListModel& model, int k);
// Takes back what a drawing may change: the section's diameters, corner groups, hoop
// segments and the figure centre.
void figToModel(const ClmFig& fig, lists::ClmListModel& model, int k);
// The page values of the model's page shown; kaiName names the floor shown.
ClmPage pageFromModel(const lists::ClmListModel& model, const QString& kaiName, const QString& kojiMei);

} // namespace clm
