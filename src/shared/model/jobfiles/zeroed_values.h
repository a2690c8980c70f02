#pragma once
// A stored value a quantity counted as 0, as no entry could have written it (a list mark's field,
// a setting: StoredNumber_Damaged), and what is said of such values once the quantities are made:
// the calculations (calc/family/calc_zeroed.h), the semi-frame sheet and the slits.
#include <QHashFunctions>
#include <QString>
#include <QVector>

#include <cstdint>
#include <vector>

namespace qrt95 {

struct ListDamagedValue;

struct ZeroedValue {
    int16_t floor = 0;   // the floor whose list or setting holds it; 0 for a list or setting of the job
    QString where;       // "柱リスト(CLMlist02.d8e)の符号<C1>", "初期設定(VuvSyoki.d8e)"
    QString field;       // "主筋径", "階高"
    QString value;       // as stored
    bool operator==(const ZeroedValue&) const = default;
};
inline size_t qHash(const ZeroedValue& v, size_t seed = 0) noexcept
{
    return qHashMulti(seed, v.floor, v.where, v.field, v.value);
}

// Floor `floor`'s storey height (its settings text `stored`) where it is in a damaged form
// (StoreyHeight_Damaged), as the settings name it.
void Zeroed_StoreyHeight(QVector<ZeroedValue>& out, int16_t floor, const QString& stored);
// A list's values counted as 0 as a reading took them (list_damaged_values.h: those in a form no
// entry writes, of the fields the reader takes; a value counted as another number, "12*5" as 12,
// is not one), placed as the calculations place them: `list` ("梁リスト") with its file and the
// mark ("梁リスト(BEMlist02.d8e)の符号<G1>").
void Zeroed_ListValues(QVector<ZeroedValue>& out, int16_t floor, const QString& list, const QString& file,
                       const std::vector<ListDamagedValue>& values);

// "2階の柱リスト(CLMlist02.d8e)の符号<C1>の主筋径 1e999": the value, its place and its field.
QString ZeroedValue_Text(const ZeroedValue& v);
// What is said once quantities were made that counted such values as 0; "" for none.
QString Zeroed_Message(const QVector<ZeroedValue>& values);

} // namespace qrt95
