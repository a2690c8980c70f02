/*
 * Finds the slab-list mark that a drawn slab's name refers to and takes the thickness from it.
 * Slab_Identify cuts the name to its key, walks the marks in list order and hands the first match
 * to SlabIdentity_Of; when nothing matches, the two error functions supply the title and message.
 */
#include "calc/slabcalc/slab_identify.h"
#include "calc/family/calc_zeroed.h"

#include "calc/family/calc_fields.h"

#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/slablist/slb_names.h"

using namespace qrt95;

namespace calc {

QString SlabName_Key(const QString& name)
{
    const qsizetype star = name.indexOf(QLatin1Char('*'));
    return star < 0 ? name : name.left(star);
}

// The index m must lie inside marks, as it is not checked. The thickness goes from mm to m, so 150
// gives 0.15 and the text "0.150".
SlabIdentity SlabIdentity_Of(const QString& keyName, const std::vector<SlbListRec>& marks, size_t m)
{
    SlabIdentity id;
    id.keyName = keyName;
    id.listNo = int(m + 1);
    CalcReadings_SlabMarkTaken(marks[m].SlbName);
    id.thick = Field_Single(Field_Value(marks[m].SlbAtu) / 1000);
    id.thickText = SheetFormula::Figure(Fmt3dec(id.thick));
    return id;
}

std::optional<SlabIdentity> Slab_Identify(const QString& name, const std::vector<SlbListRec>& marks)
{
    const QString key = SlabName_Key(name);
    // Duplicate marks are harmless to the lookup: the earlier row wins and gives the list number.
    for (size_t k = 0; k < marks.size(); ++k) {
        const QString& mark = marks[k].SlbName;
        const QString planName = SlbName_IsVoid(mark) ? SlbName_Split(mark).Base : mark;
        if (planName == key)
            return SlabIdentity_Of(key, marks, k);
    }
    return std::nullopt;
}

QString SlabName_ErrorTitle() { return QStringLiteral("床名称エラー"); }

QString SlabName_ErrorText(const QString& keyName)
{
    const QChar cr(13);
    return QStringLiteral("処理できないスラブ名称<") + keyName + QStringLiteral(">があります。") + cr +
           QChar(0x3000) + cr +
           QStringLiteral("ご面倒をおかけしますが、本プログラムを再起動し、床伏図で、該当床を描き直して下さい。");
}

} // namespace calc
