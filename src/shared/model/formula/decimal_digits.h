#pragma once
// The decimal digits of a value, as the number texts and the rounding read them.
#include <QString>

#include <cstdint>
#include <string>

namespace qrt95::dec {

struct Digits {
    bool neg = false;
    int n = 0;       // significant digits, no trailing zeros; 0 for zero
    int point = 0;   // digits before the decimal point (may be negative or beyond n)
    char d[48] = {};

    bool zero() const { return n == 0; }
};

// A finite value rounded to `sig` significant digits (at most 17).
Digits of(double v, int sig);
// A currency amount (ten-thousandths), exactly.
Digits ofRaw(int64_t raw, int scale);

// Rounds half away from zero at `places` decimals (places may be 0).
void roundAt(Digits& x, int places);
// Rounds at `places` decimals, an exact half to the even digit.
void roundHalfEvenAt(Digits& x, int places);
// Drops every decimal after `places`.
void cutAt(Digits& x, int places);

double value(const Digits& x);
// The value in units of 10^-scale; false when it does not fit 64 bits.
bool toRaw(const Digits& x, int scale, int64_t& raw);

// A short number text built on the stack (longer ones spill to the heap).
class SmallText {
public:
    SmallText& operator+=(char c)
    {
        if (more_.empty() && n_ < int(sizeof fixed_))
            fixed_[n_++] = c;
        else
            more_ += c;
        return *this;
    }
    QString text() const
    {
        QString t = QString::fromLatin1(fixed_, n_);
        if (!more_.empty())
            t += QLatin1String(more_.data(), qsizetype(more_.size()));
        return t;
    }
    void appendTo(QString& out) const
    {
        out += QLatin1String(fixed_, n_);
        if (!more_.empty())
            out += QLatin1String(more_.data(), qsizetype(more_.size()));
    }
    void appendTo(std::string& out) const
    {
        out.append(fixed_, size_t(n_));
        out += more_;
    }

private:
    char fixed_[48];
    int n_ = 0;
    std::string more_;
};

// "123", "0" for a zero integer part (or "" when emptyZero).
void appendInt(SmallText& out, const Digits& x, bool emptyZero);
// The decimals from the point on, without trailing zeros.
void appendFrac(SmallText& out, const Digits& x);
int fracLength(const Digits& x);

// Sign, integer digits ("0" for none unless emptyZero), the point, the decimals, and
// zeros up to minFrac decimals.
QString pointText(const Digits& x, bool emptyZero, int minFrac = 0);

} // namespace qrt95::dec
