/*
 * Draws the figure of one beam mark for three targets: the sheet, the screen card and the printed
 * card. BemSheet_Draw and BemCard_Draw copy the mark, settle the copy (defaults and values that
 * follow from others) and let a Renderer build a BemFigure from it, which is moved out to the
 * caller. Renderer::run picks the positions of the section type, draws a section at each, adds
 * widths, heights, haunches and bar texts, and ends with the rows common to the whole mark.
 * Settling has to come before drawing, because the drawing compares texts such as "0" literally.
 * On the sheet most texts become named labels, on the cards plain figure texts.
 */
#include "lists/beam/bem_card.h"

#include "shared/model/formula/number_text.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace lists {

namespace {

const QString kNoHaunch = QStringLiteral("ﾊﾝﾁなし");
const QString kHaunchWord = QStringLiteral("ﾊﾝﾁ長さ");

// The joint stirrup's values of a joint without reinforcement are "0".
void jointSettle(BeamMarkRecord& m, const QString& tekkinInpSw)
{
    // Only the text "0" counts here: an empty RkSkHon leaves the stirrup values alone, and so does
    // a V mark, for which tail() draws no joint.
    if (m.RkSkHon != QLatin1String("0") || qrt95::BemName_IsVMark(m.MarkName))
        return;
    // A foundation mark is settled when the switch reads as a number above 0; any other mark when
    // its level step is below 0, whatever the switch says.
    const bool fnd = qrt95::BemName_IsFoundation(m.MarkName);
    if ((fnd && qrt95::ListField_Number(tekkinInpSw) > 0) || (!fnd && BemFig_LevelStepInt(m.MarkName) < 0))
        m.RkStrpKei = m.RkStrpKan = m.RkStrpAnkL = QStringLiteral("0");
}

QString numberOr(const QString& t) { return BemFig_Number(qrt95::ListField_Number(t)); }

// One position of a section type: its place on the card, word, sizes, stirrup type and labels.
struct Position {
    double dx;   // offset from the card centre in card widths
    const char* word;
    // Pointers to members, so that one piece of code can read or fill the fields of whichever
    // position it is given: m.*p.width is Lwide for a left end and PlanWidth for the position of
    // kBemZendan.
    QString BeamMarkRecord::*width;
    QString BeamMarkRecord::*height;
    QString BeamMarkRecord::*type;
    const char* label;   // the position label of the sheet
    char group;          // the bar group: 'L', 'M' or 'R'
};

// The lists are static, so the returned reference stays valid. Their order is fixed by run(),
// which takes ps[0], ps[1] and ps[2] from left to right and tells the one-position type by the
// size of its list.
const std::vector<Position>& positionsOf(const QString& type)
{
    static const std::vector<Position> zendan{
        {0, "全断", &BeamMarkRecord::PlanWidth, &BeamMarkRecord::Mheigt, &BeamMarkRecord::MstrpType, "LblBvMidTan", 'M'}};
    static const std::vector<Position> ryotan{
        {-0.25, "両端", &BeamMarkRecord::Lwide, &BeamMarkRecord::Lheigt, &BeamMarkRecord::LstrpType, "LblBvLftTan", 'L'},
        {0.25, "中央", &BeamMarkRecord::Mwide, &BeamMarkRecord::Mheigt, &BeamMarkRecord::MstrpType, "LblBvMidTan", 'M'}};
    static const std::vector<Position> shitan{
        {-1.0 / 3, "始端", &BeamMarkRecord::Lwide, &BeamMarkRecord::Lheigt, &BeamMarkRecord::LstrpType, "LblBvLftTan", 'L'},
        {0, "中央", &BeamMarkRecord::Mwide, &BeamMarkRecord::Mheigt, &BeamMarkRecord::MstrpType, "LblBvMidTan", 'M'},
        {1.0 / 3, "終端", &BeamMarkRecord::Rwide, &BeamMarkRecord::Rheigt, &BeamMarkRecord::RstrpType, "LblBvRitTan", 'R'}};
    static const std::vector<Position> motoSaki{
        {-0.25, "元端", &BeamMarkRecord::Lwide, &BeamMarkRecord::Lheigt, &BeamMarkRecord::LstrpType, "LblBvLftTan", 'L'},
        {0.25, "先端", &BeamMarkRecord::Rwide, &BeamMarkRecord::Rheigt, &BeamMarkRecord::RstrpType, "LblBvRitTan", 'R'}};
    static const std::vector<Position> none;
    // An empty type gets the same single position as kBemZendan. An unknown one falls through to
    // the empty list, for which run() draws no section.
    if (type == kBemZendan || type.isEmpty())
        return zendan;
    if (type == kBemRyotanChuo)
        return ryotan;
    if (type == kBemShitanChuoShutan)
        return shitan;
    if (type == kBemMotoSaki)
        return motoSaki;
    return none;
}

// A group other than 'L' and 'R' gives the middle's texts. The six values stand in the same order
// as the names in barLabels(), which go with them to BemBarLabels_Set.
BemBarTexts barTexts(const BeamMarkRecord& m, char g)
{
    switch (g) {
    case 'L': return {m.UpLhon, m.UpLkei, m.DnLhon, m.DnLkei, m.LstrpKei, m.LstrpKan};
    case 'R': return {m.UpRhon, m.UpRkei, m.DnRhon, m.DnRkei, m.RstrpKei, m.RstrpKan};
    default: return {m.UpMhon, m.UpMkei, m.DnMhon, m.DnMkei, m.MstrpKei, m.MstrpKan};
    }
}

BemBarLabelNames barLabels(char g)
{
    // The group letter sits inside the name: 'L' gives LblBvUpLhon, LblBvDnLkei and LblLstrpKan.
    const QString p(QChar::fromLatin1(g));
    return {QStringLiteral("LblBvUp") + p + QStringLiteral("hon"), QStringLiteral("LblBvUp") + p + QStringLiteral("kei"),
            QStringLiteral("LblBvDn") + p + QStringLiteral("hon"), QStringLiteral("LblBvDn") + p + QStringLiteral("kei"),
            QStringLiteral("Lbl") + p + QStringLiteral("strpKei"), QStringLiteral("Lbl") + p + QStringLiteral("strpKan")};
}

// Draws one mark's figure for the env's target.
class Renderer {
public:
    // Keeps references to the mark and the env, so both have to outlive the renderer; the draw
    // functions hold the settled copy in a local for this.
    Renderer(const BeamMarkRecord& m, const BemFigEnv& env, int colour) : m(m), env(env), colour(colour) {}

    // The figure being built. The callers move it out after drawing, so a renderer serves for one
    // figure.
    BemFigure f;

    void run();

private:
    const BeamMarkRecord& m;
    const BemFigEnv& env;
    int colour;
    bool sheet() const { return env.sheet(); }
    bool paper() const { return env.paper(); }
    double xC() const { return env.cardX; }
    double yT() const { return env.yTop(); }
    double yB() const { return env.yBottom(); }
    // Rows are counted in text heights, down from yT() and up from yB(). From the top: the mark
    // name at 0.5 (at the top itself on paper), the position word at 1.5, the haunch at 2.5. From
    // the bottom: the foundation texts at 5.5, the bar rows at 4.5, 3.5 and 2.5, and the two
    // common rows of tail() at 1.5 and 0.5.
    double LH() const { return env.textH; }
    const QString& face() const { return paper() ? kBemMincho : kBemGothic; }
    int ink() const { return paper() ? kBemBlack : colour; }
    // size of a card text by its printed size (3, 4 or 5 tenths); the screen card prints all at 5
    double cardSize(int printed) const { return env.size(paper() ? printed : 5); }

    // A text of the card, or the sheet's label of that name centred on (x, y) or ending or
    // beginning at x (align 1, 2, 0).
    void cell(const QString& label, const QString& text, double x, double y, int align, int printed = 5)
    {
        if (sheet()) {
            // The label comes back centred on x, and its width then gives the left edge for the
            // other alignments: with x = 1000 and a width of 300, alignment 2 sets left to 700.
            // The printed size plays no part on the sheet.
            BemLabelPlace& l = f.labelCentre(env, label, text, x, y, kBemYellow, kBemBlack, env.size(5));
            if (align == 2)
                l.left = x - l.width;
            else if (align == 0)
                l.left = x;
            return;
        }
        // Off the sheet the label name is not used, which lets bars() pass an empty one.
        f.text(text, x, y, align, ListFigText::Middle, ink(), cardSize(printed), face());
    }

    // What section() drew, for the dimensions that follow: w and h are the drawn sizes, which can
    // differ from the entered ones, and hText is the text to write for the height.
    struct Drawn {
        double w = 0, h = 0;
        QString hText;
    };
    Drawn section(const Position& p, double x);
    void haunch(const QString& value, double x, const QString& label, char end);
    void bars(char group, double x);
    void tail(const Drawn& last);
};

Renderer::Drawn Renderer::section(const Position& p, double x)
{
    const bool v = qrt95::BemName_IsVMark(m.MarkName);
    Drawn d;
    // A position without a width of its own is drawn as wide as PlanWidth.
    d.w = qrt95::ListField_Number(m.*p.width);
    if (d.w == 0)
        d.w = qrt95::ListField_Number(m.PlanWidth);
    d.h = qrt95::ListField_Number(m.*p.height);
    d.hText = BemFig_Number(d.h);
    // Without a height the section is still drawn, 1000 high, and the dimension shows a word in
    // place of a number.
    if (d.h == 0) {
        d.h = 1000;
        d.hText = v ? QStringLiteral("床厚") : QStringLiteral("梁高");
    }
    // The cap applies to the drawing alone, since hText was made before it: a height of 2500 is
    // drawn 2000 high and still labelled 2500.
    if (d.h > 2000)
        d.h = 2000;
    const QString word = QString::fromUtf8(p.word);
    if (paper() && p.dx == 0 && word == kBemZendan)
        f.text(word, x, yT() - LH(), 1, ListFigText::Hang, kBemBlack, env.size(5), kBemMincho);
    else
        cell(QString::fromUtf8(p.label), word, x, yT() - 1.5 * LH(), 1);
    const double y = env.cardY;
    BemSection_Draw(f, m, env, x, y, d.w, d.h, sheet() ? kBemOlive : ink());
    const QString& type = m.*p.type;
    // On the sheet the switch alone decides. On the cards a stirrup needs a type number above 0,
    // except for a V mark, which gets one in either case.
    const bool stirrup = sheet() ? env.tekkinInpSw == QLatin1String("1") : (qrt95::ListField_Number(type) > 0 || v);
    if (stirrup)
        BemStirrup_Draw(f, m, env, type, x, y, d.w, d.h, sheet() ? kBemSilver : ink());
    if (paper()) {
        const QString w = BemStirrup_Word(type);
        if (!w.isEmpty())
            f.text(w, x, y - d.h / 4, 1, ListFigText::Middle, kBemBlack, env.size(3), kBemMincho);
    }
    // Compares the middle's entered height with the size drawn here: for a single section, 2500
    // against a drawn 2000 gets the mark, while 1800 drawn as 1800 does not.
    if (qrt95::ListField_Number(m.Mheigt) > d.h)
        BemBreakMark_Draw(f, env, x, y, d.w, kBemOlive);
    return d;
}

// The haunch row of an end: its word or length, and after a length the end's dimensions.
void Renderer::haunch(const QString& value, double x, const QString& label, char end)
{
    // The text decides: empty shows kHaunchWord, exactly "0" shows kNoHaunch, and a number above
    // 100 is written together with the end's width and height. A number from 1 to 100 draws
    // nothing.
    const double y = yT() - 2.5 * LH();
    if (value.isEmpty())
        cell(label, kHaunchWord, x, y, 1, 4);
    else if (value == QLatin1String("0"))
        cell(label, kNoHaunch, x, y, 1, 4);
    else if (qrt95::ListField_Number(value) > 100) {
        cell(label, value, x, y, 1, 5);
        const QString e(QChar::fromLatin1(end));
        const double w = qrt95::ListField_Number(end == 'L' ? m.Lwide : m.Rwide), hh = qrt95::ListField_Number(end == 'L' ? m.Lheigt : m.Rheigt);
        BemEndWidth_Draw(f, m, env, QStringLiteral("LblBv") + e + QStringLiteral("wide"), x, env.cardY, w);
        // Left out for kBemMotoSaki on the sheet because run() draws the heights of both ends
        // itself there; drawing it here too would double the root's.
        if (m.DanmenType != kBemMotoSaki || !sheet())
            BemEndHeight_Draw(f, m, env, QStringLiteral("LblBv") + e + QStringLiteral("heigt"), x, w, hh);
    }
}

void Renderer::bars(char group, double x)
{
    const BemBarTexts t = barTexts(m, group);
    if (sheet()) {
        // The sheet takes the whole group in one call, and only with the switch at "1"; otherwise
        // it shows no bar labels for the group.
        if (env.tekkinInpSw == QLatin1String("1"))
            BemBarLabels_Set(f, env, t, barLabels(group), x, yB() + 4.5 * LH());
        return;
    }
    // An empty value is replaced by a word or question marks, so the gap shows on the card instead
    // of a bare hyphen or "D".
    auto or_ = [](const QString& v, const char* p) { return v.isEmpty() ? QString::fromUtf8(p) : v; };
    const struct {
        QString first, second;
        double y;
    } rows[] = {
        {or_(t.upHon, "本数") + QLatin1Char('-'), QStringLiteral("D") + or_(t.upKei, "??"), yB() + 4.5 * LH()},
        {or_(t.dnHon, "本数") + QLatin1Char('-'), QStringLiteral("D") + or_(t.dnKei, "??"), yB() + 3.5 * LH()},
        {QStringLiteral("D") + or_(t.strpKei, "径") + QLatin1Char('-'), QStringLiteral("@") + or_(t.strpKan, "???"),
         yB() + 2.5 * LH()},
    };
    for (const auto& r : rows) {
        // The two halves meet at x, the first ending and the second beginning there, so the
        // hyphens line up down the rows: "4" and "25" give "4-" and "D25".
        cell(QString(), r.first, x, r.y, 2, 4);
        cell(QString(), r.second, x, r.y, 0, 4);
    }
}

void Renderer::tail(const Drawn& last)
{
    const bool v = qrt95::BemName_IsVMark(m.MarkName), fnd = qrt95::BemName_IsFoundation(m.MarkName);
    // The cards show these rows in every case; the sheet waits for the switch, as in bars().
    const bool barsShown = !sheet() || env.tekkinInpSw == QLatin1String("1");
    if (barsShown) {
        auto or_ = [](const QString& t, const char* p) { return t.isEmpty() ? QString::fromUtf8(p) : t; };
        const double yw = yB() + 1.5 * LH(), yt = yB() + 0.5 * LH();
        // Exactly "0" means none: one centred word replaces the pair, and on the sheet the pair's
        // second label is hidden. An empty value goes to the other branch and shows as a missing
        // entry. The row below works the same way.
        if (m.BodyHon == QLatin1String("0")) {
            cell(QStringLiteral("LblBodyhon"), QStringLiteral("なし"), xC(), yw, 1);
            if (sheet())
                f.hide(QStringLiteral("LblBodyKei"));
        } else {
            cell(QStringLiteral("LblBodyhon"), or_(m.BodyHon, "本数") + QLatin1Char('-'), xC(), yw, 2);
            cell(QStringLiteral("LblBodyKei"), QStringLiteral("D") + or_(m.BodyKei, "??"), xC(), yw, 0);
        }
        if (m.HBtomeKei == QLatin1String("0")) {
            cell(QStringLiteral("LblHBtomeKei"), QStringLiteral("なし"), xC(), yt, 1);
            if (sheet())
                f.hide(QStringLiteral("LblHBtomeKan"));
        } else {
            cell(QStringLiteral("LblHBtomeKei"), QStringLiteral("D") + or_(m.HBtomeKei, "??") + QLatin1Char('-'), xC(),
                 yt, 2);
            cell(QStringLiteral("LblHBtomeKan"), QStringLiteral("@") + or_(m.HBtomeKan, "???"), xC(), yt, 0);
        }
    }
    // A V mark gets neither foundation nor joint parts, so last is not used for it.
    if (v)
        return;
    double w = last.w, h = last.h;
    if (fnd) {
        const double y = yB() + 5.5 * LH();
        // a small gap right of the middle before the gravel
        const double gap = sheet() ? 50 : 0;
        if (m.StCon.isEmpty())
            cell(QStringLiteral("LblBvStCon"), QStringLiteral("捨ｺﾝ厚"), xC(), y, 2, 4);
        else
            cell(QStringLiteral("LblBvStCon"), QStringLiteral("捨ｺﾝ厚=") + m.StCon, xC() - 100, y, 2, 4);
        // On the sheet an empty Guri begins 50 right of the centre and a filled one 100 + 50 =
        // 150; on the cards both begin at 100.
        const double gx = m.Guri.isEmpty() && sheet() ? xC() + gap : xC() + 100 + gap;
        cell(QStringLiteral("LblBvGuri"), m.Guri.isEmpty() ? QStringLiteral("砂利厚") : QStringLiteral("砂利厚=") + m.Guri,
             gx, y, 0, 4);
        const int c = sheet() ? kBemOlive : ink();
        if (sheet()) {
            BemFndJointBars_Draw(f, m, env, xC(), env.cardY, w, c);
            BemGLCL_Draw(f, m, env, w, h, c);
        } else {
            BemGLCL_Draw(f, m, env, w, h, c);
            BemFndJointBars_Draw(f, m, env, xC(), env.cardY, w, c);
        }
        // A foundation mark has its own joint bars drawn above, so the common ones below are
        // skipped.
        return;
    }
    BemJointBars_Draw(f, m, env, xC(), env.cardY, w, h, sheet() ? kBemOlive : ink());
}

void Renderer::run()
{
    // the mark name
    if (sheet())
        f.text(m.MarkName, xC(), yT() - LH() / 2, 1, ListFigText::Middle, kBemYellow, env.size(5), kBemGothic);
    else if (paper())
        f.text(m.MarkName, xC(), yT(), 1, ListFigText::Hang, kBemBlack, env.size(5), kBemMincho);
    else
        f.text(m.MarkName, xC(), yT() - LH() / 2, 1, ListFigText::Middle, kBemYellow, 11 * std::sqrt(env.viewRitu),
               kBemGothic);
    const QString& type = m.DanmenType;
    const std::vector<Position>& ps = positionsOf(type);
    // A type without positions still gets its name and the common rows, with a section size of 0
    // passed on.
    if (ps.empty()) {
        tail({});
        return;
    }
    const double cw = env.cardW, ly = env.cardY;
    const int dimColour = sheet() ? kBemOlive : ink();
    auto xOf = [&](const Position& p) { return xC() + p.dx * cw; };
    // Becomes the section whose size tail() works with: the single one, the middle one for
    // kBemRyotanChuo, and the rightmost one for the other types.
    Drawn last;
    if (ps.size() == 1) {
        last = section(ps[0], xC());
        cell(QStringLiteral("LblBvMhanti"), kNoHaunch, xC(), yT() - 2.5 * LH(), 1, 5);
        BemMidWidth_Draw(f, m, env, QStringLiteral("LblBvMhanti"), xC(), ly, last.w, last.h, dimColour);
        BemMidHeight_Draw(f, m, env, xC(), ly, last.w, last.h, last.hText, dimColour);
        bars('M', xC());
    } else if (type == kBemRyotanChuo) {
        // The result is dropped because haunch() reads the end's sizes from the mark again.
        section(ps[0], xOf(ps[0]));
        last = section(ps[1], xOf(ps[1]));
        BemMidWidth_Draw(f, m, env, QStringLiteral("LblBvMhanti"), xOf(ps[1]), ly, last.w, last.h, dimColour);
        haunch(m.Lhanti, xOf(ps[0]), QStringLiteral("LblBvLhanti"), 'L');
        BemMidHeight_Draw(f, m, env, xOf(ps[1]), ly, last.w, last.h, last.hText, dimColour);
        bars('L', xOf(ps[0]));
        bars('M', xOf(ps[1]));
    } else if (type == kBemShitanChuoShutan) {
        section(ps[0], xOf(ps[0]));
        // mid serves the width dimension alone. The height dimension further down takes PlanWidth
        // and Mheigt as entered, so neither the 1000 for a missing height nor the cap at 2000
        // reaches it.
        const Drawn mid = section(ps[1], xOf(ps[1]));
        BemMidWidth_Draw(f, m, env, QStringLiteral("LblBvMhanti"), xOf(ps[1]), ly, mid.w, mid.h, dimColour);
        last = section(ps[2], xOf(ps[2]));
        haunch(m.Lhanti, xOf(ps[0]), QStringLiteral("LblBvLhanti"), 'L');
        haunch(m.Rhanti, xOf(ps[2]), QStringLiteral("LblBvRhanti"), 'R');
        // the entered middle height, beside the middle section
        BemMidHeight_Draw(f, m, env, sheet() ? xOf(ps[2]) : xOf(ps[1]), ly, qrt95::ListField_Number(m.PlanWidth), qrt95::ListField_Number(m.Mheigt), m.Mheigt,
                          dimColour);
        bars('L', xOf(ps[0]));
        bars('M', xOf(ps[1]));
        bars('R', xOf(ps[2]));
    } else {
        const Drawn root = section(ps[0], xOf(ps[0]));
        last = section(ps[1], xOf(ps[1]));
        BemMidWidth_Draw(f, m, env, QStringLiteral("LblBvMhanti"), xOf(ps[1]), ly, last.w, last.h, dimColour);
        haunch(m.Lhanti, xOf(ps[0]), QStringLiteral("LblBvLhanti"), 'L');
        // On the sheet, or without a haunch length, both heights are drawn here. On a card with a
        // length above 100, haunch() has already drawn the root's height, and just the tip's is
        // left.
        if (sheet() || qrt95::ListField_Number(m.Lhanti) == 0) {
            // each end's own height; on the card the tip's stands at its section's middle
            const double lh = qrt95::ListField_Number(m.Lheigt), rh = qrt95::ListField_Number(m.Rheigt);
            BemMidHeight_Draw(f, m, env, xOf(ps[0]), ly, root.w, root.h, root.hText, dimColour);
            BemMidHeight_Draw(f, m, env, xOf(ps[1]), sheet() ? ly : ly + std::fabs(lh - rh) / 2, last.w, last.h,
                              last.hText, dimColour);
        } else {
            BemMidHeight_Draw(f, m, env, xOf(ps[1]), ly, last.w, last.h, last.hText, dimColour);
        }
        bars('L', xOf(ps[0]));
        bars('R', xOf(ps[1]));
    }
    tail(last);
}

} // namespace

// Changes the mark in place. The order counts: a V mark gets its type before the test for an empty
// one, and the joint is settled before that test returns, so a mark without a type still has its
// joint values settled.
void BemMark_SheetSettle(BeamMarkRecord& m, const QString& tekkinInpSw)
{
    if (qrt95::BemName_IsVMark(m.MarkName))
        m.DanmenType = kBemZendan;
    jointSettle(m, tekkinInpSw);
    const QString& t = m.DanmenType;
    if (t.isEmpty())
        return;
    // The middle width follows PlanWidth each time, even over a Mwide already there.
    m.Mwide = m.PlanWidth;
    if (tekkinInpSw == QLatin1String("1")) {
        const QString two = QStringLiteral("2");
        if (t == kBemZendan) {
            // An empty middle type sets both ends as well, over whatever they hold; a middle type
            // already chosen leaves all three alone.
            if (m.MstrpType.isEmpty())
                m.LstrpType = m.MstrpType = m.RstrpType = two;
        } else {
            // Fills only the positions this section type has, and keeps a stirrup type already
            // chosen.
            for (const Position& p : positionsOf(t))
                if ((m.*p.type).isEmpty())
                    m.*p.type = two;
        }
    }
    if (t == kBemRyotanChuo) {
        if (m.Lhanti.isEmpty())
            m.Lhanti = QStringLiteral("0");
        // A text that reads as 0 becomes exactly "0", the text haunch() looks for. The ends then
        // take the middle's size: PlanWidth 400 and Mheigt 800 give 400 for Lwide and Rwide, 800
        // for Lheigt and Rheigt.
        if (qrt95::ListField_Number(m.Lhanti) == 0) {
            m.Lhanti = QStringLiteral("0");
            m.Lwide = m.Rwide = m.PlanWidth;
            m.Lheigt = m.Rheigt = m.Mheigt;
        }
    } else if (t == kBemShitanChuoShutan) {
        for (QString* hanti : {&m.Lhanti, &m.Rhanti})
            if (hanti->isEmpty())
                *hanti = QStringLiteral("0");
        // Each end is settled on its own here: a left haunch of 1500 keeps the left sizes, while a
        // right one of 0 takes the middle's.
        if (qrt95::ListField_Number(m.Lhanti) == 0)
            m.Lwide = m.PlanWidth, m.Lheigt = m.Mheigt;
        if (qrt95::ListField_Number(m.Rhanti) == 0)
            m.Rwide = m.PlanWidth, m.Rheigt = m.Mheigt;
    } else if (t == kBemMotoSaki) {
        // The left width decides for both ends: when it reads as 0, Rwide is overwritten too. The
        // heights are not filled here; section() draws a missing one 1000 high.
        if (qrt95::ListField_Number(m.Lwide) == 0)
            m.Lwide = m.Rwide = numberOr(m.PlanWidth);
        if (m.Lhanti.isEmpty())
            m.Lhanti = QStringLiteral("0");
    }
}

// The cards get fewer defaults than the sheet: an empty haunch length stays empty here and prints
// as kHaunchWord, where the sheet's settling would make it "0".
void BemMark_CardSettle(BeamMarkRecord& m, const QString& tekkinInpSw)
{
    if (qrt95::BemName_IsVMark(m.MarkName)) {
        m.DanmenType = kBemZendan;
        m.LstrpType = m.MstrpType = m.RstrpType = QStringLiteral("2");
    }
    jointSettle(m, tekkinInpSw);
}

BemSheetResult BemSheet_Draw(const BeamMarkRecord& mark, const BemFigEnv& env)
{
    // Works on a copy, so the settled values do not reach the caller's mark.
    BeamMarkRecord m = mark;
    BemMark_SheetSettle(m, env.tekkinInpSw);
    BemSheetResult r;
    // An empty type is not an error: the figure holds the mark name alone, and askSectionType
    // tells the caller that a type is wanted. A V mark does not come here, as the settling has set
    // its type.
    if (m.DanmenType.isEmpty()) {
        Renderer name(m, env, kBemOlive);
        name.f.text(m.MarkName, env.cardX, env.yTop() - env.textH / 2, 1, ListFigText::Middle, kBemYellow, env.size(5),
                    kBemGothic);
        r.figure = std::move(name.f);
        r.askSectionType = true;
        return r;
    }
    Renderer d(m, env, kBemOlive);
    d.run();
    r.figure = std::move(d.f);
    return r;
}

BemFigure BemCard_Draw(const BeamMarkRecord& mark, const BemFigEnv& env, int colour)
{
    BeamMarkRecord m = mark;
    BemMark_CardSettle(m, env.tekkinInpSw);
    // Paper is drawn in black whatever colour is passed. Unlike on the sheet, an empty type is
    // drawn at once, as the single section from positionsOf().
    Renderer d(m, env, env.paper() ? kBemBlack : colour);
    d.run();
    return std::move(d.f);
}

} // namespace lists
