/*
 * Tells the kind of a rebar line by searching its name for marker words, in half-width, full-width
 * and Latin spellings. The two word lists are built once and shared with the code that rewrites
 * names. A quick look for a word's first character comes before the full search, and RebarClass_Of
 * combines both tests.
 */
#include "shared/model/sheets/rebar_class.h"

namespace qrt95 {

const QStringList& RebarClass_SpiralWords()
{
    static const QStringList words = {
        QStringLiteral("ｽﾊﾟｲﾗﾙ"), QStringLiteral("スパイラル"), QStringLiteral("SPR"),    QStringLiteral("spr"),
        QStringLiteral("spiral"), QStringLiteral("SPIRAL"),     QStringLiteral("Spiral"), QStringLiteral("SPRL"),
        QStringLiteral("Spr"),
    };
    return words;
}

const QStringList& RebarClass_UrubonWords()
{
    static const QStringList words = {
        QStringLiteral("ｳﾙﾎﾞﾝ"),  QStringLiteral("ウルボン"), QStringLiteral("URB"),    QStringLiteral("urb"),
        QStringLiteral("urubon"), QStringLiteral("URUBON"),   QStringLiteral("UruBon"), QStringLiteral("URBN"),
    };
    return words;
}

namespace {

// The words and the units they start with: a name holding none of those units holds no word,
// which one pass over the name shows (most bar names hold no word).
struct WordSet {
    // A reference, not a copy: the list must outlive the set, which holds here because both lists
    // are function statics.
    const QStringList& words;
    QString firsts;

    explicit WordSet(const QStringList& w) : words(w)
    {
        for (const QString& word : words)
            if (!word.isEmpty() && !firsts.contains(word.front()))
                firsts.append(word.front());
    }

    // "Slab" holds an "S", so it passes the first look for spiral words, but the full search finds
    // none and the answer is false.
    bool heldBy(const QString& name) const
    {
        bool start = false;
        for (const QChar c : name)
            if (firsts.contains(c)) {
                start = true;
                break;
            }
        if (!start)
            return false;
        for (const QString& w : words)
            if (name.contains(w, Qt::CaseSensitive))
                return true;
        return false;
    }
};

} // namespace

bool RebarClass_IsSpiral(const QString& name)
{
    static const WordSet words(RebarClass_SpiralWords());
    return words.heldBy(name);
}

bool RebarClass_IsUrubon(const QString& name)
{
    static const WordSet words(RebarClass_UrubonWords());
    return words.heldBy(name);
}

// The order of the tests decides for a name with both kinds of words: "SPR URB" is Spiral.
RebarClass RebarClass_Of(const QString& name)
{
    if (RebarClass_IsSpiral(name))
        return RebarClass::Spiral;
    if (RebarClass_IsUrubon(name))
        return RebarClass::Urubon;
    return RebarClass::Normal;
}

} // namespace qrt95
