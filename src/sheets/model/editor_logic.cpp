/*
 * Carries one open sheet through editing: it loads the sheet with its histories, legend lists and
 * pending copy, turns stored rows into the texts of three page grids, takes entries, pastes and
 * clearings back into the rows, and writes the files on closing. The functions share one
 * EditorSession, whose page decides which field a grid column means and whose PageNo decides which
 * sheet row a grid row means. Display reads stored values and works nothing out, so a change to a
 * row shows its results only after the row has been computed. Pastes do that themselves, while
 * Range_Clear leaves it to a later Page_Compute.
 */
#include "sheets/model/editor_logic.h"

#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/rebar/sheet_print_rebar.h"
#include "shared/model/sheets/rebar_class.h"
#include "shared/model/sheets/sheet_scan_rows.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "sheets/model/sheet_totals.h"

#include <algorithm>
#include <cmath>

using namespace qrt95;

namespace sheets {

namespace {

const vb::Currency kZero{};

// A number in a mask with `places` decimals; blank when 0.
QString mask(vb::Currency v, int places) { return v == kZero ? QString() : (places == 0 ? QString::number(std::llround(v.toDouble())) : rounding::fmt(v, places)); }
// The test for blank is made on the unrounded value, so a tiny value that is not 0 still goes to
// the formatter.
QString maskF(float v, int places) { return v == 0 ? QString() : rounding::fmt(double(v), 7, places); }

// Grid rows count from 1, so grid row 1 is the first sheet row of the current page. The result is
// not limited here; callers compare it with kSheetMaxRows before they touch a row.
int sheetRowOf(const EditorSession& s, int gridRow) { return SheetPage_FirstRow(s.PageNo) + gridRow - 1; }

// What a column of the concrete or rebar page holds: a field of the row or, on the rebar page,
// the anchorage count kept beside it.
struct PageCell {
    // Empty where the column maps to no field. Unless anchorage is set, copying, pasting and
    // clearing then pass over the cell.
    std::optional<SheetField> field;
    bool anchorage = false;
};
// Every page but the concrete one is read with the rebar columns, so callers must turn the
// sub-base page away before they ask.
PageCell cellOf(EditPage page, int col)
{
    if (page == EditPage::Conc)
        return {ConcPage_Field(col), false};
    return {RebarPage_Field(col), col == kRebarAnchorageColumn};
}

// The anchorage count is kept outside SheetRow, so it travels as a value of its own beside each
// row. Range_Clear uses the same path with an empty row and a zero count as the source.
void copyCell(const PageCell& c, const SheetRow& a, vb::Currency ancA, SheetRow& b, vb::Currency& ancB)
{
    if (c.anchorage)
        ancB = ancA;
    else if (c.field)
        SheetField_Copy(*c.field, a, b);
}

// A single copied value keeps the kind of the field it came from: a text, or a number.
struct CellValue {
    // Tells which of the two members below holds the value: s when true, n when false.
    bool text = false;
    QString s;
    double n = 0;
};

// Reads the field through the member pointer in its definition, so the field's type alone picks
// the branch. A cell without field or count gives the number 0, which cannot be told from a real
// 0; Range_Paste therefore checks the cell first.
CellValue valueOf(const PageCell& c, const SheetRow& r, vb::Currency anc)
{
    CellValue v;
    if (c.anchorage) {
        v.n = anc.toDouble();
        return v;
    }
    if (!c.field)
        return v;
    const SheetFieldDef& d = SheetField_Def(*c.field);
    switch (d.type) {
    case SheetFieldType::Text:
        v.text = true;
        v.s = r.*d.text;
        break;
    case SheetFieldType::Int16: v.n = r.*d.int16; break;
    case SheetFieldType::Currency: v.n = (r.*d.currency).toDouble(); break;
    case SheetFieldType::Single: v.n = double(r.*d.single); break;
    }
    return v;
}

// Stores a copied value into a cell, converted to its field's type; false (nothing changes)
// for a text that is no number going into a number field, or a number out of the field's range.
bool storeValue(const PageCell& c, const CellValue& v, SheetRow& r, vb::Currency& anc)
{
    if (!c.anchorage && !c.field)
        return false;
    // A count has no field definition to ask, so its type is set here; it then takes the Currency
    // path at the end.
    const SheetFieldType type = c.anchorage ? SheetFieldType::Currency : SheetField_Def(*c.field).type;
    if (type == SheetFieldType::Text) {
        // A text column takes either kind. A number becomes its plain text, so a value pasted into
        // a formula column stands there as a formula of one number.
        r.*SheetField_Def(*c.field).text = v.text ? v.s : PlainText(v.n);
        return true;
    }
    double n = v.n;
    if (v.text) {
        // a copied text goes in as if typed, where it is a number as a whole
        const std::optional<double> typed = Entry_Whole(v.s);
        if (!typed)
            return false;
        n = *typed;
    }
    switch (type) {
    case SheetFieldType::Int16: {
        // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5
        // gives 4. The range is checked after rounding, so 32767.4 is still stored as 32767 while
        // 32767.5 is refused.
        const double w = std::nearbyint(n);
        if (w < -32768 || w > 32767)
            return false;
        r.*SheetField_Def(*c.field).int16 = int16_t(w);
        return true;
    }
    case SheetFieldType::Single:
        // A float ends a little above 3.4e38, and converting a double beyond its range is
        // undefined, so such values are refused first.
        if (std::abs(n) > 3.4e38)
            return false;
        r.*SheetField_Def(*c.field).single = float(n);
        return true;
    // Texts have returned above and Currency is stored below; the two cases are named so that the
    // switch covers each field type.
    case SheetFieldType::Text:
    case SheetFieldType::Currency:
        break;
    }
    // A VB Currency ends near 9.22e14, so this limit keeps the conversion inside its range.
    if (std::abs(n) > 9e14)
        return false;
    (c.anchorage ? anc : r.*SheetField_Def(*c.field).currency) = vb::Currency::fromDouble(n);
    return true;
}

} // namespace

// Looks at results as well as at what was typed, so a row with nothing but a stored volume still
// counts as holding data. The anchorage count is not part of the row and does not enter into the
// answer.
bool SheetRow_HoldsDataOn(EditPage page, const SheetRow& r)
{
    switch (page) {
    case EditPage::Conc:
        return !r.C_MeiSyo.isEmpty() || !r.C_ConcSiki.isEmpty() || !r.C_KataSiki.isEmpty() || r.C_ConcTi != kZero || r.C_ConcKasyo != 0 || r.C_ConcVol != kZero ||
               r.C_KataTi != kZero || r.C_KataKasyo != 0 || r.C_HeimenKata != kZero || r.C_KyokumenKata != kZero || r.C_DeckKata != kZero;
    case EditPage::Tekn:
        return !r.T_MeiSyo.isEmpty() || !r.T_NagaSiki.isEmpty() || !r.T_HonSiki.isEmpty() || r.T_Kei > 0 || r.T_TaniNaga != kZero || r.T_TugiteSu != 0 ||
               r.T_HonSu != kZero || r.T_Kasyo != 0 || r.T_ZenNaga != kZero || r.T_TugiteKasyo != kZero;
    case EditPage::StGr:
        break;
    }
    if (!r.StGr_MeiSyo.isEmpty() || !r.StGr_Siki.isEmpty() || r.StGr_Menseki != 0 || r.StGr_Kasyo != 0)
        return true;
    using F = SheetField;
    // The thicknesses and damp-proofing columns are enough to ask, because the other layer columns
    // are shown only beside a thickness. Only values above 0 count.
    for (F f : {F::KisoSuteAtu, F::KisoJariAtu, F::KisoDannetuAtu, F::KisoBousituM2, F::KisoSunaAtu, F::DomaSuteAtu,
                F::DomaJariAtu, F::DomaDannetuAtu, F::DomaBousituM2, F::DomaSunaAtu})
        if (r.subBase(f) > 0)
            return true;
    return false;
}

// The order is fixed by its users: Legend_ForCaret returns these indexes, and opening and closing
// pair each file with the list of the same index in the session. The list is static, so the
// returned reference stays valid.
const QStringList& Legend_Files()
{
    static const QStringList files{QStringLiteral("KaiCombo.d8e"), QStringLiteral("C_MeiSyoCombo.d8e"),
                                   QStringLiteral("KigoCombo.d8e"), QStringLiteral("SnpoCombo.d8e"),
                                   QStringLiteral("T_MeiSyoCombo.d8e")};
    return files;
}

// The sheet is loaded before the page number is chosen, since that depends on the rows read. When
// exactly one page of rows was read, the division gives 1 and page 2 opens, because page 1 has no
// free row left.
void Editor_Open(EditorSession& s, int kind, int kaiNo)
{
    OpenSheet_Load(s.sheet, int16_t(kind), int16_t(kaiNo));
    s.ConcKosinData = KosinData_Read(KosinPage::Conc, kind, kaiNo);
    s.TeknKosinData = KosinData_Read(KosinPage::Tekn, kind, kaiNo);
    for (int i = 0; i < 5; ++i)
        s.legends[size_t(i)] = Combo_ListLoad(Legend_Files()[i]);
    s.copy = CopyData_Read();
    // A pending rebar copy opens the rebar page, where a copy of several columns can be pasted; in
    // other cases the concrete page comes first.
    s.page = s.copy.pending() && s.copy.kind == kCopyKindTekn ? EditPage::Tekn : EditPage::Conc;
    // the page of the first free row; a full sheet has none and opens on its last page
    s.PageNo = std::min(kSheetLastPage, s.sheet.readCount / kSheetRowsPerPage + 1);
}

// Returns the names of the files that could not be written, an empty list when all went well. A
// failure does not stop the later writes. Only the sheet itself depends on writeSheet; legends and
// histories are written either way.
QStringList Editor_Close(const EditorSession& s, bool writeSheet)
{
    QStringList failed;
    QString err;
    // Indexes into Legend_Files. List 3 is left out here because it is saved at the very end,
    // after the sheet, the histories and the copy.
    static const int listOrder[] = {0, 1, 4, 2};
    for (int i : listOrder)
        if (!Combo_ListSave(Legend_Files()[i], s.legends[size_t(i)], &err))
            failed << Legend_Files()[i];
    if (writeSheet && !OpenSheet_Save(s.sheet, &err))
        failed << SheetFile_Name(s.sheet.kind, s.sheet.kaiNo, true);
    if (!KosinData_Write(s.ConcKosinData, KosinPage::Conc, s.sheet.kind, s.sheet.kaiNo, &err))
        failed << KosinFile_Name(KosinPage::Conc, s.sheet.kind, s.sheet.kaiNo);
    if (!KosinData_Write(s.TeknKosinData, KosinPage::Tekn, s.sheet.kind, s.sheet.kaiNo, &err))
        failed << KosinFile_Name(KosinPage::Tekn, s.sheet.kind, s.sheet.kaiNo);
    // Without a pending copy the file is not touched here; Range_Paste has already deleted it when
    // a copy was used up.
    if (s.copy.pending() && !CopyData_Write(s.copy, &err))
        failed << QStringLiteral("CopyData.d8e");
    if (!Combo_ListSave(Legend_Files()[3], s.legends[3], &err))
        failed << Legend_Files()[3];
    return failed;
}

// Computes the rows of the current page number, and only with the computation of the page being
// shown. The other two computations are not run for these rows.
void Page_Compute(EditorSession& s)
{
    const int first = SheetPage_FirstRow(s.PageNo);
    // The second bound ends the loop at the sheet's last row should the page reach beyond it.
    for (int i = first; i < first + kSheetRowsPerPage && i <= kSheetMaxRows; ++i) {
        SheetRow& r = s.sheet.row(i);
        switch (s.page) {
        case EditPage::Conc:
            ConcRow_Compute(r);
            break;
        case EditPage::Tekn:
            // The anchorage count is handed over separately because the row does not contain it.
            RebarRow_Compute(r, s.sheet.KikaiAnc(i));
            break;
        case EditPage::StGr:
            SubBaseRow_Compute(r);
            break;
        }
    }
}

QString Page_Title(EditPage page, int kind, int kaiNo)
{
    // Indexed by the value of EditPage, so the order must follow the enum.
    static const char* ends[] = {"】ｺﾝｸﾘｰﾄ･型枠計算書 ", "】鉄筋計算書 ", "】捨ｺﾝ砂利計算書 "};
    const QString nn = QStringLiteral(" ") + QString::number(kaiNo).rightJustified(2, QLatin1Char('0'));
    const QString k = BuiKind_Name(kind);
    const QString floor = KaiName_At(kaiNo);
    QString head;
    // A level without a floor name shows its number alone. Beams and slabs take the name of the
    // level above: for level 3, with level 4 named "4", the head is " 03層【 4階床梁". The kinds are
    // matched by their name texts, so the spelling must equal that of BuiKind_Name, half-width
    // kana included.
    if (floor.isEmpty())
        head = nn + QStringLiteral("層【") + k;
    else if (page != EditPage::StGr && (k == QStringLiteral("梁") || k == QStringLiteral("ｽﾗﾌﾞ")))
        head = nn + QStringLiteral("層【 ") + KaiName_At(kaiNo + 1) + QStringLiteral("階床") + k;
    else
        head = nn + QStringLiteral("層( ") + floor + QStringLiteral("階 )【") + k;
    return head + QString::fromUtf8(ends[int(page)]);
}

QString Page_Header(EditPage page, int col)
{
    // the headers carry their blanks: they set the columns' widths
    static const char* conc[] = {"行№",       "  階  名称  記号  寸法         ", "  コ ン ク リ ー ト 計 算 式   ",
                                 "  計算値  ", "ｹ所",  "  ｺﾝｸﾘｰﾄ  ",  "  型    枠    計    算    式  ",
                                 "  計算値  ", "ｹ所",  " 平面型枠 ",  " 曲面型枠 ",  " ﾃﾞｯｷ型枠 "};
    static const char* tekn[] = {"行№",   "名称 ・ 記号 ・ 寸法 ・       ", "径",     " 鉄 筋 長 計 算 式 ", "単位長",
                                 "単継手", " 鉄 筋 本数 計 算 式 ",          "本数",   "ｹ所",   "鉄筋長", "(継手)",
                                 "機械定着", "ｽﾊﾟｲﾗﾙ", "ウルボン"};
    static const char* stgr[] = {"行№", "    名    称     記    号     ", " 捨コン・砂利 面 積  計 算 式  ", "単面積", "ｹ所",
                                 "基礎捨m2", "基礎捨厚",
                                 "基礎捨m3", "基砂利m2", "基砂利厚", "基砂利m3", "基断熱m2", "基断熱厚", "基断熱m3",
                                 "基防湿m2", "基礎砂m2", "基礎砂厚", "基礎砂m3", "土間捨m2", "土間捨厚", "土間捨m3",
                                 "土砂利m2", "土砂利厚", "土砂利m3", "土断熱m2", "土断熱厚", "土断熱m3", "土防湿m2",
                                 "土間砂m2", "土間砂厚", "土間砂m3"};
    // The bounds are the column constants and not the array sizes, so each array needs at least as
    // many captions as its constant says.
    switch (page) {
    case EditPage::Conc:
        return col >= 0 && col < kConcCols ? QString::fromUtf8(conc[col]) : QString();
    case EditPage::Tekn:
        return col >= 0 && col < kTeknCols ? QString::fromUtf8(tekn[col]) : QString();
    case EditPage::StGr:
        break;
    }
    return col >= 0 && col < kStGrCols ? QString::fromUtf8(stgr[col]) : QString();
}

// Gives the text of one grid cell from the stored values, empty for a row outside the sheet or a
// column without a field. The history functions call it too, with a temporary session that holds
// one history row, so its answer must rest on nothing but the session passed in.
QString Page_CellText(const EditorSession& s, int gridRow, int col)
{
    const int i = sheetRowOf(s, gridRow);
    if (i < 1 || i > kSheetMaxRows)
        return {};
    if (col == 0)
        return QString::number(i);
    const SheetRow& r = s.sheet.row(i);
    using F = SheetField;
    if (s.page == EditPage::Conc) {
        const std::optional<F> f = ConcPage_Field(col);
        if (!f)
            return {};
        switch (*f) {
        case F::C_MeiSyo: return r.C_MeiSyo;
        case F::C_ConcSiki: return r.C_ConcSiki;
        // A zero stays visible while a formula stands beside it, so that a formula that comes to 0
        // differs from a cell without one. The volume and the formwork value follow the same rule.
        case F::C_ConcTi: return r.C_ConcSiki.isEmpty() && r.C_ConcTi == kZero ? QString() : rounding::fmt(r.C_ConcTi, 2);
        case F::C_ConcKasyo: return r.C_ConcKasyo == 0 ? QString() : QString::number(r.C_ConcKasyo);
        case F::C_ConcVol: return r.C_ConcSiki.isEmpty() && r.C_ConcVol == kZero ? QString() : rounding::fmt(r.C_ConcVol, 2);
        case F::C_KataSiki: return r.C_KataSiki;
        case F::C_KataTi: return r.C_KataSiki.isEmpty() && r.C_KataTi == kZero ? QString() : rounding::fmt(r.C_KataTi, 2);
        case F::C_KataKasyo: return r.C_KataKasyo == 0 ? QString() : QString::number(r.C_KataKasyo);
        case F::C_HeimenKata: return mask(r.C_HeimenKata, 2);
        case F::C_KyokumenKata: return mask(r.C_KyokumenKata, 2);
        case F::C_DeckKata: return mask(r.C_DeckKata, 2);
        default: return {};
        }
    }
    if (s.page == EditPage::Tekn) {
        // The row has one total length, and the class of its name decides where it appears: in the
        // ordinary length column, in column 12 or in column 13. The other two stay blank.
        const RebarClass kind = RebarClass_Of(r.T_MeiSyo);
        if (col == kRebarAnchorageColumn)
            return mask(s.sheet.KikaiAnc(i), 0);
        if (col == 12)
            return kind == RebarClass::Spiral ? mask(r.T_ZenNaga, 2) : QString();
        if (col == 13)
            return kind == RebarClass::Urubon ? mask(r.T_ZenNaga, 2) : QString();
        const std::optional<F> f = RebarPage_Field(col);
        if (!f)
            return {};
        switch (*f) {
        case F::T_MeiSyo: return r.T_MeiSyo;
        case F::T_Kei: return r.T_Kei == 0 ? QString() : QStringLiteral("D%1").arg(r.T_Kei);
        case F::T_NagaSiki: return r.T_NagaSiki;
        case F::T_TaniNaga: return mask(r.T_TaniNaga, 2);
        case F::T_TugiteSu: return maskF(r.T_TugiteSu, 1);
        case F::T_HonSiki: return r.T_HonSiki;
        case F::T_HonSu: return mask(r.T_HonSu, 0);
        case F::T_Kasyo: return r.T_Kasyo == 0 ? QString() : QString::number(r.T_Kasyo);
        case F::T_ZenNaga: return kind == RebarClass::Normal ? mask(r.T_ZenNaga, 2) : QString();
        case F::T_TugiteKasyo: return mask(r.T_TugiteKasyo, 1);
        default: return {};
        }
    }
    const std::optional<F> field = SubBasePage_Field(col);
    if (!field)
        return {};
    switch (*field) {
    case F::StGr_MeiSyo: return r.StGr_MeiSyo;
    case F::StGr_Siki: return r.StGr_Siki;
    case F::StGr_Menseki: return maskF(r.StGr_Menseki, 2);
    case F::StGr_Kasyo: return r.StGr_Kasyo == 0 ? QString() : QString::number(r.StGr_Kasyo);
    default: break;
    }
    const F f = *field;
    // Layer values are blank until the row has both an area and a count, even when thicknesses are
    // already stored.
    if (r.StGr_Menseki == 0 || r.StGr_Kasyo == 0)
        return {};
    if (SubBase_IsDamp(f))
        return r.subBase(f) > 0 ? maskF(r.subBase(f), 2) : QString();
    // The layer's columns are tied to its thickness, so they go blank together when there is none.
    const SubBaseLayer* layer = SubBaseLayer_Of(f);
    if (!layer)
        return {};
    // blinding under footings alone shows a negative thickness
    const float t = r.subBase(layer->thickness);
    if (t == 0 || (t < 0 && layer->thickness != F::KisoSuteAtu))
        return {};
    // Thicknesses show three decimals, except the one named here with two; the remaining layer
    // columns show two.
    if (f == layer->thickness)
        return maskF(t, layer->thickness == F::DomaDannetuAtu ? 2 : 3);
    return maskF(r.subBase(f), 2);
}

// Returns an index into Legend_Files, or -1 where no list belongs. Positions 0 to 3 give list 0
// and 16 to 22 give list 3. Between them the page matters: position 5 gives list 2 on the rebar
// page and 1 elsewhere, position 12 gives 4 on the rebar page and 2 elsewhere.
int Legend_ForCaret(EditPage page, int col, int caretBytePos)
{
    if (col != 1 || caretBytePos < 0 || caretBytePos > 22)
        return -1;
    if (caretBytePos <= 3)
        return 0;
    if (caretBytePos >= 16)
        return 3;
    const bool first = caretBytePos <= 9;
    if (page == EditPage::Tekn)
        return first ? 2 : 4;
    return first ? 1 : 2;
}

// False means only that the legend files cannot hold the text. A negative position or a text
// already in the list returns true and changes nothing, and a position past the end appends.
bool LegendCombo_ItemAdd(QStringList& list, const QString& text, int at)
{
    if (!Legend_TextStorable(text))
        return false;
    if (at < 0 || list.contains(text))
        return true;
    list.insert(std::min<qsizetype>(at, list.size()), text);
    return true;
}

// Writes over the characters from the caret on instead of inserting, so what follows keeps its
// place: "ABCDEF" with choice "xy" at position 3 becomes "ABxyEF". Characters that would pass the
// end are dropped. A blank entry is replaced whole, and position 0 leaves a filled entry's
// characters alone.
QString Legend_Overwrite(const QString& entry, const QString& choice, int caretBytePos)
{
    QString t = entry;
    if (t.trimmed().isEmpty()) {
        t = choice;
    } else if (caretBytePos > 0) {
        for (int k = 0; k < choice.size(); ++k) {
            const int at = caretBytePos - 1 + k;
            if (at >= t.size())
                break;
            t[at] = choice.at(k);
        }
    }
    return Str_FitWidth(30, t);
}

// Lists the whole formula first and then the runs of digits and points between its other
// characters. Each other character closes a run, even an empty one: "(1.5+2)*3" gives the formula,
// "", "1.5", "2", "" and "3".
QStringList NumberPicker_Items(const QString& formula)
{
    QStringList items{formula};
    QString run;
    int runs = 0;
    for (QChar c : formula) {
        if (QStringLiteral("0123456789.").contains(c)) {
            run += c;
            continue;
        }
        // Runs after the 31st are dropped, while the run is still cleared so that reading goes on
        // in step.
        if (runs < 31) {
            items << run;
            ++runs;
        }
        run.clear();
    }
    if (runs < 31)
        items << run;
    return items;
}

// Four page totals come first, then four sheet totals in the same order. Hidden sheet totals are
// blanks, so the list keeps eight places.
QStringList ConcTotals_Texts(const EditorSession& s)
{
    const ConcTotalsView v = ConcTotals_Compute(s.sheet, s.PageNo);
    QStringList out{mask(v.page.conc, 2), mask(v.page.plane, 2), mask(v.page.curved, 2), mask(v.page.deck, 2)};
    for (vb::Currency c : {v.sheet.conc, v.sheet.plane, v.sheet.curved, v.sheet.deck})
        out << (v.sheetShown ? mask(c, 2) : QString());
    return out;
}

// The list is indexed by grid column, with the totals placed through kSubBaseTotalColumns; columns
// without a total keep an empty text.
QStringList SubBaseTotals_Texts(const EditorSession& s, bool sheetRow)
{
    const SubBaseTotalsView v = SubBaseTotals_Compute(s.sheet, s.PageNo);
    QStringList out(27);
    for (size_t k = 0; k < kSubBaseTotalColumns.size(); ++k)
        out[kSubBaseTotalColumns[k]] = maskF(sheetRow ? v.sheet[k] : v.page[k], 2);
    return out;
}

// Prepares the texts of the page and sheet totals from two sums over the same rows. The session is
// not const because the last used row found on the way is stored in it.
RebarTotalsTexts RebarTotals_Texts(EditorSession& s)
{
    RebarTotalsTexts t;
    const int first = SheetPage_FirstRow(s.PageNo);
    const RebarDiaTotals page = RebarTotals_Sum(s.sheet.rows, s.sheet.KikaiAnc, first, first + kSheetRowsPerPage - 1);
    const int last = Sheet_LastRow3(s.sheet.rows);
    const RebarDiaTotals sheet = RebarTotals_Sum(s.sheet.rows, s.sheet.KikaiAnc, 1, last);
    s.sheet.EditRowCount = int16_t(last);
    // Sheet totals appear from the page that contains the last used row. If that is the first row
    // of page 2, page 1 hides them and page 2 shows them.
    t.sheetShown = kSheetRowsPerPage * s.PageNo >= last;
    const QString kind = BuiKind_Name(s.sheet.kind);
    const QString L1 = RebarLapLen_Select(kind, s.sheet.kaiNo);
    // Welded bars: the page row shows each of length and weld count that is not 0, the sheet row
    // both of them once either is not 0.
    auto jointTexts = [&](const RebarDiaTotals& tot, QStringList& out, bool sheetRow) {
        // Each diameter adds two texts, length then joints, blank or not, so a position in the
        // list stands for the same diameter in each case.
        for (int d = 0; d < kRebarDiaCount; ++d) {
            const RebarJointCell c = RebarJointRow_Cell(tot, d, kind, L1);
            const bool welded = c.length && RebarJoint_Mode(kind, kTeknKei[size_t(d)]) == RebarJoint::Welded;
            const bool length = c.length && !(welded && !sheetRow && tot.LEN[size_t(d)] == kZero);
            const bool joints = welded ? (sheetRow || c.joints) : c.joints;
            out << (length ? rounding::fmt(c.lengthValue, 2) : QString()) << (joints ? rounding::fmt(c.jointValue, 1) : QString());
        }
    };
    // These are the bare sums; the joint rows below show what RebarJointRow_Cell makes of the same
    // sums for the kind of member and the lap length.
    for (int d = 0; d < kRebarDiaCount; ++d)
        t.pagePlain << mask(page.LEN[size_t(d)], 2) << mask(page.JNT[size_t(d)], 1);
    jointTexts(page, t.pageJoint, false);
    // Hidden sheet totals are filled with blanks here and in the loops below, so the lists can be
    // read by position whether shown or not.
    if (t.sheetShown)
        jointTexts(sheet, t.sheetJoint, true);
    else
        t.sheetJoint = QStringList(22);
    for (int d = 0; d < kRebarMechCount; ++d) {
        t.ancPage << mask(page.MECH[size_t(d)], 0);
        t.ancSheet << (t.sheetShown ? mask(sheet.MECH[size_t(d)], 0) : QString());
    }
    for (int d = 0; d < kRebarSpiralCount; ++d) {
        const auto D = size_t(d);
        t.sprPage << mask(page.SPR[D], 2) << mask(page.SPRJ[D], 1);
        t.urbPage << mask(page.URB[D], 2) << mask(page.URBJ[D], 1);
        if (t.sheetShown) {
            t.sprSheet << mask(sheet.SPR[D], 2) << mask(sheet.SPRJ[D], 1);
            t.urbSheet << mask(sheet.URB[D], 2) << mask(sheet.URBJ[D], 1);
        } else {
            t.sprSheet << QString() << QString();
            t.urbSheet << QString() << QString();
        }
    }
    return t;
}

// Takes one typed cell. A position outside the page or sheet gives a default outcome; otherwise
// the page's own apply function decides, and its outcome is returned. Only a stored entry reaches
// a history.
EntryOutcome Editor_Enter(EditorSession& s, int gridRow, int col, const QString& text, const QString& shown,
                          const QDateTime& at, bool slashTaken)
{
    const int i = sheetRowOf(s, gridRow);
    if (gridRow < 1 || gridRow > kSheetRowsPerPage || i > kSheetMaxRows)
        return {};
    EntryOutcome o;
    if (!Legend_TextStorable(text)) {   // texts reach the legend and copy files, which cannot hold these
        o.result = EntryResult::Refused;
        o.message = kLegendRefusedText;
        return o;
    }
    // every cell but the name takes numbers or formulas: full-width digits and signs are typed narrow
    const QString entry = col == 1 ? text : NumberText_Narrow(text);
    switch (s.page) {
    case EditPage::Conc:
        o = ConcEntry_Apply(s.sheet, i, col, entry, shown);
        // Recorded after the entry is applied, so the history receives the row with the new value
        // in it.
        if (o.result == EntryResult::Stored)
            Kosin_Record(s.ConcKosinData, KosinPage::Conc, i, col, s.sheet.row(i), at);
        break;
    case EditPage::Tekn:
        o = RebarEntry_Apply(s.sheet, i, col, entry, shown, slashTaken);
        // A history entry is made from the row, and the anchorage count is not in the row, so
        // changes to it are not recorded.
        if (o.result == EntryResult::Stored && col != kTeknAncCol)
            Kosin_Record(s.TeknKosinData, KosinPage::Tekn, i, col, s.sheet.row(i), at);
        break;
    case EditPage::StGr:
        // The session keeps histories for the concrete and rebar pages only, so nothing is
        // recorded here.
        o = SubBaseEntry_Apply(s.sheet, i, col, entry, shown);
        break;
    }
    return o;
}

// Keeps whole rows together with the column bounds, and leaves the choice of fields to
// Range_Paste. The corners may come in either order. A call on the sub-base page leaves an earlier
// copy as it was.
void Range_Copy(EditorSession& s, int r1, int r2, int c1, int c2)
{
    if (s.page == EditPage::StGr)
        return;
    CopyBuffer& c = s.copy;
    c.clear();
    c.kind = s.page == EditPage::Conc ? kCopyKindConc : kCopyKindTekn;
    c.firstRow = int16_t(std::clamp(std::min(r1, r2), 1, kSheetRowsPerPage));
    c.lastRow = int16_t(std::clamp(std::max(r1, r2), 1, kSheetRowsPerPage));
    c.firstCol = int16_t(std::clamp(std::min(c1, c2), 1, 11));
    c.lastCol = int16_t(std::clamp(std::max(c1, c2), 1, 11));
    for (int r = c.firstRow; r <= c.lastRow; ++r) {
        const int i = sheetRowOf(s, r);
        if (i > kSheetMaxRows)
            break;
        // Stored under the grid row number and not from 0, which is why Range_Paste adds firstRow
        // when it reads.
        c.rows[size_t(r)] = s.sheet.row(i);
        c.anc[size_t(r)] = s.sheet.KikaiAnc(i);
    }
}

// Returns an empty text when the paste is done or nothing was pending, else the reason for
// refusing. The refusals come before the first write, so a refused paste leaves the sheet and the
// copy as they were.
QString Range_Paste(EditorSession& s, int gridRow, int col)
{
    const CopyBuffer& c = s.copy;
    if (!c.pending())
        return {};
    const bool conc = c.kind == kCopyKindConc;
    const bool single = c.firstCol == c.lastCol;
    // one column goes to either of the two pages, a wider copy only to its own page
    if (s.page == EditPage::StGr || (!single && conc != (s.page == EditPage::Conc)))
        return QStringLiteral("コピーした画面と同じ画面に貼り付けて下さい。");
    // Both are distances, one less than the number of rows or columns: copied rows 3 to 5 give 2,
    // and a paste at grid row 10 fills rows 10 to 12.
    const int h = c.lastRow - c.firstRow;
    const int w = c.lastCol - c.firstCol;
    // rows past the page's last grid row go on into the next page's rows; a block that would
    // run past the sheet's last row is refused whole rather than cut
    if (gridRow < 1 || gridRow > kSheetRowsPerPage)
        return QStringLiteral("貼付範囲がページの外に出ます。貼付位置を変えて下さい。");
    if (sheetRowOf(s, gridRow + h) > kSheetMaxRows)
        return QStringLiteral("貼付範囲が計算書の最終行(%1行目)を越えます。貼付位置を変えて下さい。").arg(kSheetMaxRows);
    // A single column goes to the column of the cursor. A wider block returns to the columns it
    // was copied from, whatever the cursor's column.
    const int firstTarget = single && col >= 1 ? col : c.firstCol;
    const EditPage from = conc ? EditPage::Conc : EditPage::Tekn;
    for (int dr = 0; dr <= h; ++dr) {
        const int i = sheetRowOf(s, gridRow + dr);
        SheetRow& target = s.sheet.row(i);
        vb::Currency& anc = s.sheet.KikaiAnc(i);
        // The source is the row held in the buffer, not the one in the sheet, so a paste over the
        // copied rows themselves does not disturb what is still to be read.
        const SheetRow& src = c.rows[size_t(c.firstRow + dr)];
        const vb::Currency srcAnc = c.anc[size_t(c.firstRow + dr)];
        bool lengthFormula = false, unitLength = false;
        for (int dc = 0; dc <= w; ++dc) {
            const PageCell cell = cellOf(s.page, firstTarget + dc);
            if (!cell.field && !cell.anchorage)
                continue;
            // A single column may land on a field of another type and so needs converting; a wider
            // block goes from each field to the same field and can be copied directly.
            if (single) {
                const PageCell sourceCell = cellOf(from, c.firstCol);
                if ((!sourceCell.field && !sourceCell.anchorage) ||
                    !storeValue(cell, valueOf(sourceCell, src, srcAnc), target, anc))
                    continue;   // a value the column cannot take leaves the cell as it was
            } else {
                copyCell(cell, src, srcAnc, target, anc);
            }
            lengthFormula = lengthFormula || cell.field == SheetField::T_NagaSiki;
            unitLength = unitLength || cell.field == SheetField::T_TaniNaga;
        }
        if (s.page == EditPage::Conc) {
            ConcRow_Compute(target);
        } else {
            // The old unit length belonged to the formula just replaced, so it is cleared before
            // the row is computed. When the unit length was pasted along with its formula, it is
            // kept.
            if (lengthFormula && !unitLength)
                target.T_TaniNaga = kZero;
            RebarRow_Compute(target, anc);
        }
    }
    // A copy is good for one paste. With the buffer cleared, Editor_Close does not write it again,
    // and with the file deleted the next Editor_Open does not find it.
    s.copy.clear();
    CopyData_Delete();
    return {};
}

// Tells whether the chosen grid rows show anything in columns 1 to 10 outside the chosen ones. It
// goes by the displayed text, so a zero that the page shows as blank does not count.
bool Range_HasOtherContent(const EditorSession& s, int r1, int r2, int c1, int c2)
{
    if (s.page == EditPage::StGr)
        return false;
    for (int r = std::max(1, std::min(r1, r2)); r <= std::min(kSheetRowsPerPage, std::max(r1, r2)); ++r)
        for (int c = 1; c <= 10; ++c)
            if ((c < std::min(c1, c2) || c > std::max(c1, c2)) && !Page_CellText(s, r, c).trimmed().isEmpty())
                return true;
    return false;
}

// Takes sheet rows, not grid rows. Each name ends with its separator, so the result does too when
// it is not empty. A page is named once, in the order in which the rows first show data on it.
QString SheetRows_OtherPagesWithData(const EditorSession& s, int a, int e)
{
    static const struct {
        EditPage page;
        const char* name;
    } pages[] = {{EditPage::Conc, "ｺﾝｸﾘｰﾄ型枠画面・"}, {EditPage::Tekn, "鉄筋画面・"}, {EditPage::StGr, "捨ｺﾝ砂利画面・"}};
    QString list;
    for (int i = std::max(1, std::min(a, e)); i <= std::min(kSheetMaxRows, std::max(a, e)); ++i)
        for (const auto& p : pages) {
            const QString name = QString::fromUtf8(p.name);
            if (p.page != s.page && !list.contains(name) && SheetRow_HoldsDataOn(p.page, s.sheet.row(i)))
                list += name;
        }
    return list;
}

// Takes sheet rows in either order: 7 and 5 become a start at 5 and a count of 3. A start below 1
// is raised to 1 before the count is taken, so the end stays the same. A row carries the fields of
// all three pages, which are deleted together.
void SheetRows_Delete(EditorSession& s, int a, int e)
{
    const int first = std::max(1, std::min(a, e));
    OpenSheet_DeleteRows(s.sheet, first, std::max(a, e) - first + 1);
}

void Range_Clear(EditorSession& s, int r1, int r2, int c1, int c2)
{
    if (s.page == EditPage::StGr)
        return;
    const SheetRow empty;
    for (int r = std::max(1, std::min(r1, r2)); r <= std::min(kSheetRowsPerPage, std::max(r1, r2)); ++r) {
        const int i = sheetRowOf(s, r);
        if (i > kSheetMaxRows)
            break;
        // Columns without a field or count are passed over by copyCell. Results outside the chosen
        // columns keep their values until the row is computed.
        for (int c = std::min(c1, c2); c <= std::max(c1, c2); ++c) {
            copyCell(cellOf(s.page, c), empty, kZero, s.sheet.row(i), s.sheet.KikaiAnc(i));
        }
    }
}

// A history has the date in front. The concrete page therefore gains one column, while the rebar
// page gains the date and loses the anchorage count, which leaves its number unchanged.
int Kosin_Cols(EditPage page)
{
    return page == EditPage::Conc ? kConcCols + 1 : kTeknCols;
}

// History columns stand one to the right of the page's because of the date. On the rebar page the
// missing anchorage column takes that shift back: history columns 10 and 11 are page columns 9 and
// 10, but 12 is 12. The date column gives -1.
int Kosin_PageCol(EditPage page, int historyCol)
{
    if (historyCol < 1 || historyCol >= Kosin_Cols(page))
        return -1;
    if (page == EditPage::Tekn && historyCol > kTeknAncCol)   // the spiral and ウルボン lengths
        return historyCol;
    return historyCol - 1;
}

// Searches with Kosin_PageCol so that the two directions cannot drift apart. The rebar page's
// column 11 has no history column and gives -1.
int Kosin_HistoryCol(EditPage page, int pageCol)
{
    for (int h = 1; h < Kosin_Cols(page); ++h)
        if (Kosin_PageCol(page, h) == pageCol)
            return h;
    return -1;
}

// Unlike Page_Title, this names beams and slabs by their own level's floor, not by the one above.
QString Kosin_Title(EditPage page, int kind, int kaiNo)
{
    const QString nn = QStringLiteral(" ") + QString::number(kaiNo).rightJustified(2, QLatin1Char('0'));
    const QString floor = KaiName_At(kaiNo);
    const QString head = floor.isEmpty() ? nn + QStringLiteral("層") : nn + QStringLiteral("層( ") + floor + QStringLiteral("階 )");
    return head + QStringLiteral("【") + BuiKind_Name(kind) +
           (page == EditPage::Tekn ? QStringLiteral("】鉄筋計算書 更新履歴") : QStringLiteral("】ｺﾝｸﾘｰﾄ･型枠計算書 更新履歴"));
}

QString Kosin_Header(EditPage page, int historyCol)
{
    // shorter than the page's own captions where the page's would widen the panel
    static const char* conc[] = {"更新年月日時刻", "旧№", "  階  名称  記号  寸法         ", "  コ ン ク リ ー ト 計 算 式   ",
                                 "計値", "ｹ所", "ｺﾝｸ", "  型    枠    計    算    式  ", "計値", "ｹ所", "平枠", "曲枠", "ﾃﾞ枠"};
    static const char* tekn[] = {"更新年月日時刻", "旧行№", "名称 ・ 記号 ・ 寸法 ・       ", "径", " 鉄 筋 長 計 算 式 ",
                                 "単位長", "継手", " 鉄 筋 本数 計 算 式 ", "本数", "ｹ所", "鉄筋長", "(継手)", "ｽﾊﾟｲﾗﾙ", "ｳﾙﾎﾞﾝ"};
    // Ties the arrays to the counts of Kosin_Cols, so the range check below also keeps the index
    // inside the array.
    static_assert(std::size(conc) == kConcCols + 1 && std::size(tekn) == kTeknCols);
    if (historyCol < 0 || historyCol >= Kosin_Cols(page) || page == EditPage::StGr)
        return {};
    return QString::fromUtf8(page == EditPage::Conc ? conc[historyCol] : tekn[historyCol]);
}

// Cells where the history differs from the page are answered first; the rest go through
// Page_CellText so that both look alike. The date and the old row number are not in the row and
// come back empty.
QString Kosin_CellText(EditPage page, const SheetRow& row, int historyCol)
{
    const int p = Kosin_PageCol(page, historyCol);
    if (p < 1)
        return {};
    if (page == EditPage::Conc && p == 7)   // the formwork value as the plain number
        return row.C_KataTi == kZero ? QString() : PlainText(row.C_KataTi.toDouble());
    if (page == EditPage::Conc && (p == 3 || p == 5))   // a zero beside its formula left empty, unlike the page
        return mask(p == 3 ? row.C_ConcTi : row.C_ConcVol, 2);
    if (page == EditPage::Tekn && (p == 12 || p == 13)) {
        // each mark by itself: a name with both shows its length under both
        const bool marked = p == 12 ? RebarClass_IsSpiral(row.T_MeiSyo) : RebarClass_IsUrubon(row.T_MeiSyo);
        return marked ? mask(row.T_ZenNaga, 2) : QString();
    }
    // This relies on a new session standing on page 1, where grid row 1 is sheet row 1.
    EditorSession view;   // the entry's row shown as the page shows a row
    view.page = page;
    view.sheet.row(1) = row;
    return Page_CellText(view, 1, p);
}

// Starting at 2 leaves out the date and the old row number.
bool Kosin_MayMark(EditPage page, int historyCol)
{
    // the rebar lengths are worked out, never typed
    return historyCol >= 2 && historyCol < Kosin_Cols(page) && (page != EditPage::Tekn || historyCol <= 9);
}

namespace {

// The diameter of a history's "D13" as its whole number text; "" where it holds none of 1 or more.
QString diameterOf(const QString& cell)
{
    // The grid writes the diameter with a leading D, but an entry takes the bare number: "D13"
    // gives "13", while "D13.5" gives an empty text because it is not whole.
    if (!cell.startsWith(QLatin1Char('D')))
        return {};
    const FieldNumber d = CalcField_Entered(cell.mid(1, 5));
    const double v = d.orZero();
    return v >= 1 && v <= 32767 && v == std::trunc(v) ? QString::number(int(v)) : QString();
}

} // namespace

// Turns history entries, counted from 0, into texts that can be entered again. Each list has
// kTeknCols places on either page, so the paste can index it by page column. Columns outside the
// choice and computed columns stay empty.
HistoryPick History_Pick(const EditorSession& s, int e1, int e2, int c1, int c2)
{
    HistoryPick p;
    p.page = s.page;
    if (s.page == EditPage::StGr)
        return p;
    const bool conc = s.page == EditPage::Conc;
    const KosinData& d = conc ? s.ConcKosinData : s.TeknKosinData;
    const int cols = conc ? kConcCols : kTeknCols;
    p.col1 = std::clamp(std::min(c1, c2), 1, cols - 1);
    p.col2 = std::clamp(std::max(c1, c2), 1, cols - 1);
    EditorSession view;
    view.page = s.page;
    for (int e = std::max(0, std::min(e1, e2)); e <= std::max(e1, e2) && e < d.KosinEntries.size(); ++e) {
        view.sheet.row(1) = d.KosinEntries[e].row;
        QStringList v;
        for (int c = 0; c < kTeknCols; ++c) {
            QString t;
            if (c >= p.col1 && c <= p.col2) {
                const QString cell = Page_CellText(view, 1, c).trimmed();
                // the history's number as a calculation reads a stored value: 0 for one no
                // entry could have written ("1e3"), which is then not carried
                const double number = CalcField_Entered(cell).orZero();
                // Columns that match none of these groups hold computed results and are not
                // carried; they follow from the formulas and counts once those are entered.
                const bool text = conc ? (c == 1 || c == 2 || c == 6) : (c == 1 || c == 3 || c == 6);
                const bool count = conc ? (c == 4 || c == 8) : c == 8;
                if (text)
                    t = cell;
                else if (count)
                    t = number != 0 ? QString::number(int(std::lround(number))) : QString();
                else if (!conc && c == 2)
                    t = diameterOf(cell);
                else if (!conc && c == 5)
                    t = number > 0 ? cell : QString();
            }
            v << t;
        }
        p.values << v;
    }
    return p;
}

// Enters the picked texts as if typed, starting at gridRow, and returns the first refusal or an
// empty text. A refused value does not stop the others. Editor_Enter is not used, so the pasted
// values make no new history entries.
QString History_PasteAt(EditorSession& s, const HistoryPick& pick, int gridRow)
{
    if (pick.page != s.page || s.page == EditPage::StGr || pick.values.isEmpty())
        return QStringLiteral("履歴はその履歴のページにだけ貼り付けられます。");
    // Three entries pasted at grid row 4 end at row 6. The whole range is checked before the first
    // value goes in.
    const int last = gridRow + int(pick.values.size()) - 1;
    if (gridRow < 1 || last > kSheetRowsPerPage || sheetRowOf(s, last) > kSheetMaxRows)
        return QStringLiteral("貼り付ける行がページの終わりを越えます。");
    QString refused;
    for (int c = pick.col1; c <= pick.col2; ++c)
        for (int k = 0; k < pick.values.size(); ++k) {
            const QString& text = pick.values[k][c];
            // An empty place in the history leaves the sheet's cell as it is; it does not clear
            // it.
            if (text.isEmpty())
                continue;
            const int i = sheetRowOf(s, gridRow + k);
            // Read again for each value, because an entry in an earlier column may have changed
            // what this cell shows.
            const QString shown = Page_CellText(s, gridRow + k, c);
            // what the row held before is restored as it stood
            const EntryOutcome o = s.page == EditPage::Conc ? ConcEntry_Apply(s.sheet, i, c, text, shown, true)
                                                            : RebarEntry_Apply(s.sheet, i, c, text, shown, true, true);
            if (o.result == EntryResult::Refused && refused.isEmpty())
                refused = o.message.isEmpty() ? QStringLiteral("貼り付けられない値がありました。") : o.message;
        }
    // Runs even when some values were refused, so the results match the values that did go in.
    Page_Compute(s);
    return refused;
}

} // namespace sheets
