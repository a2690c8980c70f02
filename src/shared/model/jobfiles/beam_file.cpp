/*
 * Turns a floor's beam file into records and back. Reading without a report goes through
 * KeptReadUpTo, while a caller that wants a report gets a direct read. Writing turns each beam
 * into finished bytes, where a beam that BeamRec_IsWritable refuses gives no bytes and so no line.
 * A BeamFileLines object passed from one write to the next holds those bytes beside their beams,
 * so unchanged beams are neither checked nor formatted again.
 */
#include "shared/model/jobfiles/beam_file.h"

#include "platform/core/vb_error.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/kept_reads.h"
#include "shared/model/jobfiles/record_fields.h"

#include <QStringList>
#include <algorithm>
#include <cstring>

namespace qrt95 {

BeamRec BeamRec::stored() const
{
    BeamRec b = *this;
    for (LineArc* e : {&b.Sin, &b.A, &b.B})
        *e = StoredLineArc(*e);
    return b;
}

QString BeamFileName(double floor) { return FloorFileName(QStringLiteral("Beam"), floor); }

namespace {

// With no count line to go by, reading runs until the file ends or the limit is reached. A limit
// of zero or less gives an empty list.
std::vector<BeamRec> beamFileRead(const QString& winPath, int limit, ReadReport* report = nullptr)
{
    std::vector<BeamRec> beams;
    JobFileReader in(winPath, JobFileReader::SkipFailures);
    // a beam a line
    beams.reserve(size_t(std::clamp<qsizetype>(in.linesAhead(), 0, std::max(limit, 0))));
    while (!in.ended() && !in.atEof() && int(beams.size()) < limit) {
        const long before = in.fieldsRead();
        BeamRec b;
        int16_t dropped = 0;
        // The stored selection flag is read into a throwaway so that the width after it is taken
        // from the right field.
        in.get(dropped);
        const int number = int(beams.size()) + 1;
        PlanField_Get(in, b.BemHaba, number, b.unread, "梁巾");
        in.get(b.BemName);
        readLineArc(in, b.Sin, number, b.unread, "中心線");
        readLineArc(in, b.A, number, b.unread, "側面線A");
        readLineArc(in, b.B, number, b.unread, "側面線B");
        in.get(b.BemTanS);
        in.get(b.BemTanE);
        if (in.fieldsRead() == before)
            break;
        beams.push_back(std::move(b));
    }
    if (report)
        JobFileReader_Report(in, winPath, *report);
    return beams;
}

} // namespace

std::vector<BeamRec> BeamFile_ReadPath(const QString& winPath, int limit, ReadReport* report)
{
    // The kept result is a bare vector with no room for a report, so a request for one goes
    // straight to the file.
    if (report)
        return beamFileRead(winPath, limit, report);
    return KeptReadUpTo<std::vector<BeamRec>>(winPath, limit, [&](int most) { return beamFileRead(winPath, most); });
}

std::vector<BeamRec> BeamFile_Read(int floor, int limit, ReadReport* report)
{
    return BeamFile_ReadPath(JobFilePath(BeamFileName(floor)), limit, report);
}

namespace {

bool atOrigin(float x, float y) { return x == 0 && y == 0; }

bool faceSet(const LineArc& e)
{
    // On an arc y2 holds the sweep, so the coordinate tests below apply to straight faces alone.
    // There a line from (0, 0) to (5000, 0) is refused, but one from (0, 100) to (5000, 100)
    // passes.
    if (e.R > 0)
        return e.y2 != 0;
    if (atOrigin(e.x1, e.y1) || atOrigin(e.x2, e.y2))
        return false;
    return e.x1 != e.x2 || e.y1 != e.y2;
}

} // namespace

bool BeamRec_IsWritable(const BeamRec& b)
{
    // Finiteness comes first so that the comparisons and geometry below work on real numbers.
    // Record_Passes lets a length that overflows count as a refusal.
    if (!LineArc_IsFinite(b.Sin) || !LineArc_IsFinite(b.A) || !LineArc_IsFinite(b.B))
        return false;
    if (!faceSet(b.A) || !faceSet(b.B))
        return false;
    return Record_Passes([&] { return Element_Length(b.Sin).metres > 0.1f && !Element_Overlap_Check(b.A, b.B); });
}

namespace {

bool sameBits(const LineArc& a, const LineArc& b) { return std::memcmp(&a, &b, sizeof(LineArc)) == 0; }

// Equal to the bit, so that a kept line never rests on how two equal numbers are written (a
// value that is no number equals itself too).
bool sameBits(const BeamRec& a, const BeamRec& b)
{
    // The unread marks are not compared because lineOf writes nothing of them. A field newly
    // written by lineOf must be compared here too, or a changed beam would keep its old line.
    return a.BemSel == b.BemSel && a.BemHaba == b.BemHaba && sameBits(a.Sin, b.Sin) && sameBits(a.A, b.A) &&
           sameBits(a.B, b.B) && a.BemName == b.BemName && a.BemTanS == b.BemTanS && a.BemTanE == b.BemTanE;
}

// The beam's Write # line with its CRLF in Windows-31J; empty when the file does not take it.
QByteArray lineOf(const BeamRec& b)
{
    QByteArray line;
    if (!BeamRec_IsWritable(b))
        return line;
    const LineArc& c = b.Sin;
    const LineArc& a = b.A;
    const LineArc& s = b.B;
    bool first = true;
    // The order must match the order in which beamFileRead takes the fields, down to x1, y1, R,
    // x2, y2 within each line.
    for (const vb::Field& f : {vb::Field(b.BemSel), vb::Field(b.BemHaba), vb::Field(b.BemName), SingleField(c.x1),
                               SingleField(c.y1), SingleField(c.R), SingleField(c.x2), SingleField(c.y2),
                               SingleField(a.x1), SingleField(a.y1), SingleField(a.R), SingleField(a.x2),
                               SingleField(a.y2), SingleField(s.x1), SingleField(s.y1), SingleField(s.R),
                               SingleField(s.x2), SingleField(s.y2), vb::Field(b.BemTanS), vb::Field(b.BemTanE)}) {
        if (!first)
            line.append(',');
        first = false;
        f.appendWriteBytes(line);
    }
    line.append("\r\n", 2);
    return line;
}

} // namespace

void BeamRecs_Store(std::vector<BeamRec>& beams) { Records_Store<BeamRec>(beams, sameBits); }

BeamFileLines::Line& BeamFileLines::lineFor(const std::vector<BeamRec>& beams, size_t i)
{
    Line& l = lines_[i];
    // Lines are matched by place: removing the first beam shifts the rest, and each shifted beam
    // that differs from the one formerly there is formatted again. The made flag is needed because
    // empty bytes are also a finished result, that of a refused beam.
    if (!l.made || !sameBits(l.beam, beams[i])) {
        l.beam = beams[i];
        l.bytes = lineOf(beams[i]);
        l.made = true;
    }
    return l;
}

QByteArray BeamFileLines::bytes(const std::vector<BeamRec>& beams)
{
    // Resizing first gives lineFor a slot for each beam and drops the lines of beams no longer at
    // the end. The first pass brings the lines up to date and adds up their sizes, so the copying
    // pass fills the uninitialized buffer exactly.
    lines_.resize(beams.size());
    qsizetype size = 0;
    for (size_t i = 0; i < beams.size(); ++i)
        size += lineFor(beams, i).bytes.size();
    QByteArray all(size, Qt::Uninitialized);
    char* at = all.data();
    for (const Line& l : lines_) {
        std::memcpy(at, l.bytes.constData(), size_t(l.bytes.size()));
        at += l.bytes.size();
    }
    return all;
}

bool BeamFile_WritePath(const QString& winPath, const std::vector<BeamRec>& beams, MayRewrite rewrite,
                        BeamFileLines* lines)
{
    BeamFileLines fresh;
    // written after every command: the wait for the disk is not the user's
    return PlanFile_Rewrite(
        winPath, rewrite, false, {},
        [&](vb::OutputFile& out) { out.printBytes((lines ? lines : &fresh)->bytes(beams)); }, JobFileFlush::Later);
}

bool BeamFile_Write(int floor, const std::vector<BeamRec>& beams, MayRewrite rewrite, BeamFileLines* lines)
{
    return BeamFile_WritePath(JobFilePath(BeamFileName(floor)), beams, rewrite, lines);
}

// Beams the file would refuse are included as well, which keeps piece and beam indexes in step.
std::vector<MemberPiece> MemberPieces(const std::vector<BeamRec>& beams)
{
    std::vector<MemberPiece> pieces;
    pieces.reserve(beams.size());
    for (const BeamRec& b : beams)
        pieces.push_back(b.piece());
    return pieces;
}

} // namespace qrt95
