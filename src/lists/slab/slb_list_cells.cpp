/*
 * Builds the one table that ties a cell's label and item name to its field number, prompt and cell
 * id, and answers lookups in it by label. Parallel arrays hold the texts of the twelve bar cells,
 * indexed by cell number less one, so a change of order in one must be made in the others too. The
 * table is built on first use and then shared read-only. The void-slab diameter prompts stay
 * outside it and are fetched by cell number.
 */
#include "lists/slab/slb_list_cells.h"

#include <array>

namespace lists {

namespace {

// Indices 0 to 5 are the short side and 6 to 11 the long side; within each six, three top-bar
// positions come before the same three for the bottom bars.
constexpr const char* kKeiPrompts[kSlbBarCells] = {
    "短辺中央部端部上筋径を入力(例→10[Ret] 10+13[Ret] 配筋なし→0[Ret]",
    "短辺中央中央上筋径を入力(例→10[Ret] 10+13[Ret] 配筋なし→0[Ret]",
    "短辺両端部全域上筋径を入力(例→10[Ret] 10+13[Ret] 配筋なし→0[Ret]",
    "短辺中央部端部下筋径を入力(例→10[Ret] 10+13[Ret] 配筋なし→0[Ret]",
    "短辺中央中部央下筋径を入力(例→10[Ret] 10+13[Ret] 配筋なし→0[Ret]",
    "短辺両端部全域下筋径を入力(例→10[Ret] 10+13[Ret] 配筋なし→0[Ret]",
    "長辺中央部端部上筋径を入力(例→10[Ret] 10+13[Ret] 配筋なし→0[Ret]",
    "長辺中央中央上筋径を入力(例→10[Ret] 10+13[Ret] 配筋なし→0[Ret]",
    "長辺両端部全域上筋径を入力(例→10[Ret] 10+13[Ret] 配筋なし→0[Ret]",
    "長辺中央部端部下筋径を入力(例→10[Ret] 10+13[Ret] 配筋なし→0[Ret]",
    "長辺中央中部央下筋径を入力(例→10[Ret] 10+13[Ret] 配筋なし→0[Ret]",
    "長辺両端部全域下筋径を入力(例→10[Ret] 10+13[Ret] 配筋なし→0[Ret]",
};

// Same order as kKeiPrompts, but these ask for count and diameter together, such as 3-10, instead
// of a diameter alone.
constexpr const char* kKeiVoidPrompts[kSlbBarCells] = {
    "ボイド短辺中央端　上筋の本数と径(例 3-10[Ret] 3-10+1-13[Ret] 無 0[Ret]",
    "ボイド短辺中央中 上筋の本数と径(例 3-10[Ret] 3-10+1-13[Ret] 無 0[Ret]",
    "ボイド短辺上ひび割防止筋の本数と径(例 3-10[Ret] 3-10+1-13[Ret] 無 0[Ret]",
    "ボイド短辺中央端 下筋の本数と径(例 3-10[Ret] 3-10+1-13[Ret] 無 0[Ret]",
    "ボイド短辺中央中　下筋の本数と径(例 3-10[Ret] 3-10+1-13[Ret] 無 0[Ret]",
    "ボイド短辺下ひび割防止筋の本数と径(例 3-10[Ret] 3-10+1-13[Ret] 無 0[Ret]",
    "ボイド長辺中央 端 上筋の本数と径(例 3-10[Ret] 3-10+1-13[Ret] 無 0[Ret]",
    "ボイド長辺中央中 上筋径の本数と径(例 3-10[Ret] 3-10+1-13[Ret] 無 0[Ret]",
    "ボイド長辺上ひび割防止筋の本数と径(例 3-10[Ret] 3-10+1-13[Ret] 無 0[Ret]",
    "ボイド長辺中央端 下筋の本数と径(例 3-10[Ret] 3-10+1-13[Ret] 無 0[Ret]",
    "ボイド長辺中央中 下筋の本数と径(例 3-10[Ret] 3-10+1-13[Ret] 無 0[Ret]",
    "ボイド長辺下ひび割防止筋の本数と径(例 3-10[Ret] 3-10+1-13[Ret] 無 0[Ret]",
};

constexpr const char* kKanPrompts[kSlbBarCells] = {
    "短辺中央部端部上筋間隔を入力(例→100[Ret]  120[Ret] など",
    "短辺中央部中央上筋間隔を入力(例→100[Ret]  120[Ret] など",
    "短辺両端部全域上筋間隔を入力(例→100[Ret]  120[Ret] など",
    "短辺中央部端部下筋間隔を入力(例→100[Ret]  120[Ret] など",
    "短辺中央部中央下筋間隔を入力(例→100[Ret]  120[Ret] など",
    "短辺両端部全域下筋間隔を入力(例→100[Ret]  120[Ret] など",
    "長辺中央部端部上筋間隔を入力(例→100[Ret]  120[Ret] など",
    "長辺中央部中央上筋間隔を入力(例→100[Ret]  120[Ret] など",
    "長辺両端部全域上筋間隔を入力(例→100[Ret]  120[Ret] など",
    "長辺中央部端部下筋間隔を入力(例→100[Ret]  120[Ret] など",
    "長辺中央部中央下筋間隔を入力(例→100[Ret]  120[Ret] など",
    "長辺両端部全域下筋間隔を入力(例→100[Ret]  120[Ret] など",
};

constexpr const char* kKeiLabels[kSlbBarCells] = {"LblKei01", "LblKei02", "LblKei03", "LblKei04", "LblKei05", "LblKei06",
                                                 "LblKei07", "LblKei08", "LblKei09", "LblKei10", "LblKei11", "LblKei12"};
constexpr const char* kKanLabels[kSlbBarCells] = {"LblKan01", "LblKan02", "LblKan03", "LblKan04", "LblKan05", "LblKan06",
                                                 "LblKan07", "LblKan08", "LblKan09", "LblKan10", "LblKan11", "LblKan12"};
constexpr const char* kKeiItems[kSlbBarCells] = {"径01入力", "径02入力", "径03入力", "径04入力", "径05入力", "径06入力",
                                                "径07入力", "径08入力", "径09入力", "径10入力", "径11入力", "径12入力"};
constexpr const char* kKanItems[kSlbBarCells] = {"間01入力", "間02入力", "間03入力", "間04入力", "間05入力", "間06入力",
                                                "間07入力", "間08入力", "間09入力", "間10入力", "間11入力", "間12入力"};

ListCellTable build()
{
    // Four of these rows share kSlbFSubBase because one record text holds all four parts; only the
    // cell id at the row's end tells them apart.
    ListCellTable t = {
        {"LblSLBatu", "ｽﾗﾌﾞ厚さ入力", kSlbFAtu, 0, "スラブ厚さを入力して下さい", 0, 0, kSlbAtuCell},
        {"LBLStylo", "断熱ﾌｫｰﾑ厚さ入力", kSlbFSubBase, 0, "断熱ﾌｫｰﾑ厚さを入力して下さい(無→０）", 0, 0, kSlbStyloCell},
        {"LBLPolyFilm", "防湿ｼｰﾄ入力", kSlbFSubBase, 0, "防湿ｼｰﾄの有無を入力して下さい(有→1　無→０)", 0, 0,
         kSlbPolyFilmCell},
        {"LBLsuna", "砂敷き厚さ入力", kSlbFSubBase, 0, "砂敷き厚さを入力して下さい(無→０)", 0, 0, kSlbSunaCell},
        {"LblSLBstCon", "捨ｺﾝ厚さ入力", kSlbFSubBase, 0, "捨ｺﾝ厚さを入力して下さい", 0, 0, kSlbStConCell},
        {"LblSLBGuri", "砂利厚さ入力", kSlbFGuri, 0, "砂利厚さを入力して下さい", 0, 0, kSlbGuriCell},
    };
    // the sheet's entry order of the bar cells: 径01, 間01, 径02, 間02 ...
    for (int n = 0; n < kSlbBarCells; ++n) {
        // n counts from 0 for the arrays while the field and cell helpers count from 1: n = 0
        // gives field 6 and cell 11, n = 11 gives field 17 and cell 22.
        t.push_back({kKeiLabels[n], kKeiItems[n], SlbField_Kei(n + 1), 0, kKeiPrompts[n], 0, 0, SlbCell_Kei(n + 1)});
        t.push_back({kKanLabels[n], kKanItems[n], SlbField_Kan(n + 1), 0, kKanPrompts[n], 0, 0, SlbCell_Kan(n + 1)});
    }
    // Fields 30 and 31 lie past the record's 29 texts, so code that walks the record by field
    // number must not take these two rows for record fields.
    t.push_back({"LabelVoidKei", "ボイドStrpの径入力", kSlbFVoidKei, 0, "ボイドStrpの径を入力して下さい", 0, 0,
                 kSlbVoidKeiCell});
    t.push_back({"LabelVoidKan", "ボイドStrpの間隔入力", kSlbFVoidKan, 0, "ボイドStrpの間隔を入力して下さい", 0, 0,
                 kSlbVoidKanCell});
    return t;
}

} // namespace

const ListCellTable& SlbCells_All()
{
    // Initialised once, on the first call; the table lives until the program ends, so the returned
    // reference stays valid.
    static const ListCellTable t = build();
    return t;
}

const ListCellDef* SlbCell(const QString& label) { return ListCell_ByLabel(SlbCells_All(), label); }

// Cell numbers run from 1 to 12, so 5 reads index 4 and gives "LblKei05"; a number outside the
// range gives a null string instead of reading past the array.
QString SlbKei_Label(int n) { return n >= 1 && n <= kSlbBarCells ? QLatin1String(kKeiLabels[n - 1]) : QString(); }
QString SlbKan_Label(int n) { return n >= 1 && n <= kSlbBarCells ? QLatin1String(kKanLabels[n - 1]) : QString(); }

QString SlbKei_VoidPrompt(int n)
{
    // The prompts hold Japanese text and need UTF-8 decoding, where the plain ASCII labels can use
    // QLatin1String.
    return n >= 1 && n <= kSlbBarCells ? QString::fromUtf8(kKeiVoidPrompts[n - 1]) : QString();
}

} // namespace lists
