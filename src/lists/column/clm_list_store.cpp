/*
 * Checks one typed cell value of the column list and stores it in the section, in the last values
 * and in an outcome that tells the window what to show next. ClmCell_Store looks up the item in a
 * table whose rows name the field, the rule and any side effect. A vertical count leads on to its
 * horizontal partner through a second table, while the other accepted entries end with the cell.
 */
#include "lists/column/clm_list_store.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_reading.h"

namespace lists {

namespace {

// Two-digit diameters written without separators; inDiaList depends on that fixed width.
const QString kHoopDias = QStringLiteral("101316192225293235");
const QString kBarDias = QStringLiteral("1013161922252932353841");
const QString kMarker = QStringLiteral("普");

// A diameter is in a list when its first occurrence starts at an odd position (1-based);
// the empty text is found at position 1.
bool inDiaList(const QString& dia, const QString& list)
{
    if (dia.isEmpty())
        return true;
    const qsizetype at = list.indexOf(dia);
    // The 0-based position must be even, so a match across two neighbours is rejected: 13 is found
    // at 2 and accepted, 31 is found at 3 and refused.
    return at >= 0 && at % 2 == 0;
}

// Rule selects the range check of an entry, and Extra the side effect that some items add to it.
enum class Rule { HoopDia, BarDia, HoopPitch, DiaPitch, BarCount, Vertical, Horizontal, HorizontalDia };
enum class Extra { None, FillJointDias, FillJointPitches, NoDiamond, ZeroCount, HeadBars, FootBars };

struct Row {
    const QString* name;
    int field;          // clmf value of the cell and of its last value
    bool lastByValue;   // an empty entry takes the last value when its number is not 0 (else when not empty)
    Rule rule;
    const char* label;
    const char* prefix; // caption prefix ("D", "@"); nullptr for a count
    Extra extra = Extra::None;
    // Zero means there is no such field; a bar count of 0 is then refused like one out of range.
    int zeroDia = 0;    // a zero count's diameter field
    const char* zeroDiaLabel = nullptr;
};

// Several items share one field: VHoop, VUrBon and VNakago all write VhoopHon. The item name still
// matters, because it selects the matching horizontal step in pairSteps.
const QVector<Row>& rows()
{
    static const QVector<Row> r = {
        {&item::HPkei, clmf::HPkei, false, Rule::HoopDia, "LblCvHPkei", "D", Extra::FillJointDias},
        {&item::TopHPkei, clmf::TopHPkei, false, Rule::HoopDia, "LblCvTopHPkei", "D"},
        {&item::BotHPkei, clmf::BotHPkei, false, Rule::HoopDia, "LblCvBotHPkei", "D"},
        {&item::HPkan, clmf::HPkan, true, Rule::HoopPitch, "LblCvHPkan", "@", Extra::FillJointPitches},
        {&item::TopHPkan, clmf::TopHPkan, true, Rule::HoopPitch, "LblCvTopHPkan", "@"},
        {&item::BotHPkan, clmf::BotHPkan, true, Rule::HoopPitch, "LblCvBotHPkan", "@"},
        {&item::DHPkei, clmf::DHPkei, false, Rule::HoopDia, "LblCvDHPkei", "D", Extra::NoDiamond},
        {&item::DHPkan, clmf::DHPkan, true, Rule::DiaPitch, "LblCvDHPkan", "@"},
        {&item::HKhon, clmf::HKhon, false, Rule::BarCount, "LblCvHKhon", nullptr, Extra::ZeroCount,
         clmf::HKkei, "LblCvHKkei"},
        {&item::HKkei, clmf::HKkei, false, Rule::BarDia, "LblCvHKkei", "D"},
        {&item::CThon, clmf::CThon, false, Rule::BarCount, "LblCvCThon", nullptr, Extra::HeadBars,
         clmf::CTkei, "LblCvCTkei"},
        {&item::CTkei, clmf::CTkei, false, Rule::BarDia, "LblCvCTkei", "D"},
        {&item::KYhon, clmf::KYhon, false, Rule::BarCount, "LblCvKYhon", nullptr, Extra::FootBars,
         clmf::KYkei, "LblCvKYkei"},
        {&item::KYkei, clmf::KYkei, false, Rule::BarDia, "LblCvKYkei", "D"},
        {&item::SKhon, clmf::SKhon, true, Rule::BarCount, "LblCvSKhon", nullptr},
        {&item::SKkei, clmf::SKkei, false, Rule::BarDia, "LblCvSKkei", "D"},
        {&item::VHoop, clmf::VhoopHon, true, Rule::Vertical, "LblVhoopHon", nullptr},
        {&item::VDia, clmf::VdiaHon, true, Rule::Vertical, "LblVdiaHon", nullptr},
        {&item::VUrBon, clmf::VhoopHon, true, Rule::Vertical, "LblVhoopHon", nullptr},
        {&item::VNakago, clmf::VhoopHon, true, Rule::Vertical, "LblVhoopHon", nullptr},
        {&item::HHoop, clmf::HhoopHon, true, Rule::Horizontal, "LblHhoopHon", nullptr},
        {&item::HUrBon, clmf::HhoopHon, true, Rule::Horizontal, "LblHhoopHon", nullptr},
        {&item::HNakago, clmf::HhoopHon, true, Rule::Horizontal, "LblHhoopHon", nullptr},
        {&item::HDia, clmf::HdiaHon, true, Rule::HorizontalDia, "LblHdiaHon", nullptr},
    };
    return r;
}

// The horizontal entry that a vertical count opens.
struct PairStep {
    const QString* vertical;
    const QString* horizontal;
    const char* horizontalLabel;
    const char* caption;   // nullptr: the label keeps its caption
    const char* prompt;
    // Points to the last horizontal value, which verticalTaken offers in the entry box.
    QString ClmLastValues::*last;
};

const QVector<PairStep>& pairSteps()
{
    static const QVector<PairStep> p = {
        {&item::VHoop, &item::HHoop, "LblHhoopHon", nullptr, " 横方向のフープ筋本数を入力して下さい ",
         &ClmLastValues::HhoopHon},
        {&item::VDia, &item::HDia, "LblHdiaHon", nullptr, " 横方向のダイヤ筋本数を入力して下さい ",
         &ClmLastValues::HdiaHon},
        {&item::VUrBon, &item::HUrBon, "LblHhoopHon", "横方向のウルボン筋本数",
         " 横方向のウルボン筋本数を入力して下さい ", &ClmLastValues::HhoopHon},
        {&item::VNakago, &item::HNakago, "LblHhoopHon", "横中子本数", " 横方向の中子本数を入力して下さい ",
         &ClmLastValues::HhoopHon},
    };
    return p;
}

void dropMarker(QString& pitch)
{
    // The marker is expected as the final character, so cutting one character is enough: 100普
    // becomes 100.
    if (pitch.contains(kMarker))
        pitch.chop(1);
}

QString caption(const Row& row, const QString& value)
{
    return row.prefix ? QString::fromLatin1(row.prefix) + value : countCaption(value);
}

// Gives the top and bottom joints the general hoop diameter where they have no number of their
// own. It runs after the new HPkei has passed its check, so a refused value does not spread.
void fillJointDias(ClmSection& c, ClmLastValues& l, StoreOutcome& out)
{
    auto fill = [&](QString& dia, QString& last, const char* label) {
        if (qrt95::Entry_Number(dia) != 0)
            return;
        dia = c.HPkei;
        last = c.HPkei;
        out.captions.append({QString::fromLatin1(label), QStringLiteral("D") + c.HPkei});
    };
    fill(c.TopHPkei, l.TopHPkei, "LblCvTopHPkei");
    fill(c.BotHPkei, l.BotHPkei, "LblCvBotHPkei");
}

void fillJointPitches(ClmSection& c, ClmLastValues& l, const QString& hoopRitu)
{
    auto fill = [&](QString& pitch, QString& last) {
        if (qrt95::Entry_Number(pitch) != 0)
            return;
        // With a ratio of 1.0 the joint takes the general pitch; with 1.5 a pitch of 100 becomes
        // 150. Another ratio leaves the pitch as it was.
        if (hoopRitu == QLatin1String("1.0"))
            pitch = c.HPkan;
        else if (hoopRitu == QLatin1String("1.5"))
            pitch = vb::Format(qrt95::ListField_Number(c.HPkan) * 1.5, QStringLiteral("####"));
        last = pitch;
    };
    fill(c.TopHPkan, l.TopHPkan);
    fill(c.BotHPkan, l.BotHPkan);
}

// Accepts a vertical count and prepares the entry of its horizontal partner: next item, label,
// prompt and proposed value. Range checking has already been done by the caller.
StoreOutcome verticalTaken(const Row& row, QString& calcText, ClmSection& c, ClmLastValues& l)
{
    StoreOutcome out;
    out.result = 0;
    out.kind = StoreKind::VerticalTaken;
    ClmLast_Value(l, row.field) = ClmSection_Value(c, row.field);
    out.hiddenLabel = QString::fromLatin1(row.label);
    for (const PairStep& p : pairSteps()) {
        if (*p.vertical != *row.name)
            continue;
        out.nextItem = *p.horizontal;
        out.horizontalLabel = QString::fromLatin1(p.horizontalLabel);
        if (p.caption)
            out.horizontalCaption = QString::fromUtf8(p.caption);
        out.prompt = QString::fromUtf8(p.prompt);
        out.entryBoxText = l.*p.last;
    }
    // Emptied so that the vertical count is not taken for the horizontal one that follows.
    calcText.clear();
    return out;
}

StoreOutcome horizontalDiaTaken(ClmSection& c, ClmLastValues& l)
{
    StoreOutcome out;
    out.result = 0;
    out.kind = StoreKind::HorizontalDiaTaken;
    // Counts without a number become a written 0 first, so that the type text below has both
    // parts.
    if (qrt95::ListField_Number(c.VdiaHon) == 0)
        c.VdiaHon = QStringLiteral("0");
    if (qrt95::ListField_Number(c.HdiaHon) == 0)
        c.HdiaHon = QStringLiteral("0");
    const double v = qrt95::ListField_Number(c.VdiaHon), h = qrt95::ListField_Number(c.HdiaHon);
    if (v + h > 0) {
        // Counts of 2 and 0 give 2diaVH0.
        c.DHPtyp = c.VdiaHon + QStringLiteral("diaVH") + c.HdiaHon;
    } else if (v == 0 && h == 0) {
        // Two zero counts mean no diamond hoops: type and counts are emptied in the section and in
        // the last values, and clearSavedDiamond passes this on to the caller.
        c.DHPtyp.clear();
        c.VdiaHon.clear();
        c.HdiaHon.clear();
        l.DHPtyp.clear();
        l.VdiaHon.clear();
        l.HdiaHon.clear();
        out.clearSavedDiamond = true;
    }
    l.HdiaHon = c.HdiaHon;
    out.hiddenLabel = QStringLiteral("LblHdiaHon");
    return out;
}

} // namespace

bool isHorizontalCountItem(const QString& itemName)
{
    return itemName == item::HDia || itemName == item::HHoop || itemName == item::HNakago ||
           itemName == item::HUrBon;
}

QString countCaption(const QString& count)
{
    // Pads to two places, so 8 lines up under 12; an empty count gives two blanks.
    return vb::Right(QStringLiteral("  ") + count, 2);
}

QString headBarsWarning()
{
    // The carriage returns break the lines, and the wide-space entries appear as blank lines
    // between them.
    return QStringList{QStringLiteral("柱頭筋が主筋本数より多くなっています。"), QStringLiteral("　"),
                       QStringLiteral("柱頭筋は、柱頭部分にある全鉄筋本から"), QStringLiteral("　"),
                       QStringLiteral("全主筋本数を引いた数値を入力して下さい。"), QStringLiteral("　"),
                       QStringLiteral("無い場合は、０を入力して下さい。")}
        .join(QLatin1Char('\r'));
}

QString footBarsWarning()
{
    return QStringList{QStringLiteral("柱脚筋本数が多いので、警告します。"), QStringLiteral("　"),
                       QStringLiteral("柱脚筋は、柱脚部分にある全鉄筋本から"), QStringLiteral("　"),
                       QStringLiteral("全主筋本数を引いた数値を入力して下さい。"), QStringLiteral("　"),
                       QStringLiteral("無い場合は、０を入力して下さい。"), QStringLiteral("　"),
                       QStringLiteral("このまま続けますか？")}
        .join(QLatin1Char('\r'));
}

// The entry is written into the section before it is checked, and a refusal then has to empty the
// field again. An unknown item returns the default outcome and stores nothing. An empty
// confirmFootBars counts as the answer no.
StoreOutcome ClmCell_Store(const QString& itemName, QString& calcText, const QString& hoopRitu, ClmSection& c,
                           ClmLastValues& l, const std::function<bool()>& confirmFootBars)
{
    // The joint markers belong to the high-strength hoops only.
    if (!itemName.contains(QLatin1String("UrBon"))) {
        dropMarker(c.TopHPkan);
        dropMarker(c.BotHPkan);
    }

    const Row* row = nullptr;
    for (const Row& r : rows()) {
        if (*r.name == itemName) {
            row = &r;
            break;
        }
    }
    StoreOutcome out;
    if (!row)
        return out;

    // A reference into the section, so each assignment to field below changes c at once.
    QString& field = ClmSection_Value(c, row->field);
    const QString& last = ClmLast_Value(l, row->field);
    field = calcText;
    // An empty entry repeats the last value. A last HKhon of 0 is repeated, because it is not
    // empty; a last HPkan of 0 is not, because that row goes by the number.
    if (calcText.isEmpty() && (row->lastByValue ? qrt95::Entry_Number(last) != 0 : !last.isEmpty()))
        field = last;

    // Empties the stored field and the typed text together, so the cell is asked for again from a
    // blank state. The last value stays and can still be repeated.
    auto refuse = [&]() {
        field.clear();
        calcText.clear();
        out.result = 1;
        out.kind = StoreKind::Refused;
        return out;
    };
    // Only an accepted entry becomes the last value, along with its caption.
    auto take = [&]() {
        ClmLast_Value(l, row->field) = field;
        out.captions.append({QString::fromLatin1(row->label), caption(*row, field)});
        out.result = 0;
        out.kind = StoreKind::Taken;
        return out;
    };

    // Read from the field and not from calcText, so a repeated last value passes through the same
    // checks.
    const double v = qrt95::Entry_Number(field);
    switch (row->rule) {
    case Rule::HoopDia:
    case Rule::BarDia:
        // Tested before the length check, which would empty a one-character 0. It records that
        // there are no diamond hoops and drops both of their counts.
        if (row->extra == Extra::NoDiamond && field == QLatin1String("0")) {
            c.DHPtyp = c.DHPkei = c.DHPkan = QStringLiteral("0");
            c.VdiaHon.clear();
            c.HdiaHon.clear();
            out.captions.append({QStringLiteral("LblCvDHPkei"), QStringLiteral("D0")});
            out.result = 0;
            out.kind = StoreKind::NoDiamond;
            return out;
        }
        // Text of another length is emptied, and inDiaList accepts empty text, so such an entry is
        // stored as empty and not refused.
        if (field.size() != 2)
            field.clear();
        if (!inDiaList(field, row->rule == Rule::HoopDia ? kHoopDias : kBarDias))
            return refuse();
        if (row->extra == Extra::FillJointDias)
            fillJointDias(c, l, out);
        return take();
    case Rule::HoopPitch:
        // Both limits are excluded: 25 to 999 pass as whole numbers, and 26 to 1499 for the
        // diamond pitch below.
        if (!(v > 24 && v < 1000))
            return refuse();
        if (row->extra == Extra::FillJointPitches)
            fillJointPitches(c, l, hoopRitu);
        return take();
    case Rule::DiaPitch:
        if (!(v > 25 && v < 1500))
            return refuse();
        return take();
    case Rule::BarCount:
        if (!(v > 0 && v <= 256)) {
            // A typed 0 differs from no entry at all: it means there are no such bars, so the
            // diameter becomes 0 too and its label is hidden.
            if (row->zeroDia && v == 0 && !field.isEmpty()) {
                ClmSection_Value(c, row->zeroDia) = QStringLiteral("0");
                ClmLast_Value(l, row->field) = QStringLiteral("0");
                out.captions.append({QString::fromLatin1(row->label), QStringLiteral("0")});
                out.hiddenLabel = QString::fromLatin1(row->zeroDiaLabel);
                out.result = 0;
                out.kind = StoreKind::ZeroCount;
                return out;
            }
            return refuse();
        }
        // The head bars must stay below the count in SKhon: with 12 there, 11 is taken and 12
        // refused. SKhon therefore has to be entered before this cell.
        if (row->extra == Extra::HeadBars && v >= qrt95::ListField_Count(c.SKhon)) {
            field.clear();
            calcText.clear();
            out.kind = StoreKind::HeadBarsRefused;
            return out;
        }
        // Foot bars that reach the count in SKhon are allowed after a confirmation. The question
        // is the last condition, so it appears only when the number calls for it.
        if (row->extra == Extra::FootBars && v >= qrt95::ListField_Count(c.SKhon) && !(confirmFootBars && confirmFootBars())) {
            field.clear();
            calcText.clear();
            out.kind = StoreKind::FootBarsRefused;
            return out;
        }
        return take();
    case Rule::Vertical:
        // Zero passes here, because the horizontal count may still supply the bars.
        if (!(v >= 0 && v < 20)) {
            if (*row->name == item::VNakago)
                field.clear();
            out.kind = StoreKind::Refused;
            return out;
        }
        return verticalTaken(*row, calcText, c, l);
    case Rule::Horizontal:
        // The pair is judged as a whole: 0 vertical with 2 horizontal is accepted, 0 with 0 is
        // not. A refusal also takes back the vertical count stored in the step before.
        if (qrt95::ListField_Count(c.VhoopHon) + v > 0 && v >= 0 && v < 20) {
            l.HhoopHon = c.HhoopHon;
            out.hiddenLabel = QStringLiteral("LblHhoopHon");
            out.result = 0;
            out.kind = StoreKind::HorizontalTaken;
            return out;
        }
        c.VhoopHon.clear();
        out.kind = StoreKind::Refused;
        return out;
    case Rule::HorizontalDia:
        return horizontalDiaTaken(c, l);
    }
    return out;
}

} // namespace lists
