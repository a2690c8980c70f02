/*
 * Wraps the archived data in the clipboard head: two reference doubles and sixteen scales, 18 x 8
 * = 144 bytes. Reading shifts the entities by minus the reference point, while writing leaves
 * their coordinates alone.
 */
#include "cadpick/files/jww_clip.h"

#include "cadpick/files/jww_archive.h"
#include "cadpick/files/jww_writer.h"
#include "cadpick/geom/jww_transform.h"

namespace cadpick {

QString ClipJw_ReadBlock(const QByteArray& block, JwwDocument& doc)
{
    if (block.isEmpty())
        return QString();   // nothing to read: an empty block
    if (size_t(block.size()) < kClipHeadBytes)
        return kJwwCut;
    JwwBytes in(block);
    const double refX = in.f64();
    const double refY = in.f64();
    for (double& s : doc.header.groupScale)
        s = in.f64();
    const QString message = JwwData_Read(in, doc);
    // Runs after a fault too, so entities read before it are also placed relative to the reference
    // point. Block definitions are not moved.
    doc.data.entities = JwwLists_Transform(doc.data.entities, doc, JwwTransform_Move(-refX, -refY));
    return message;
}

QByteArray ClipJw_WriteBlock(const JwwDocument& doc, double refX, double refY, int32_t version)
{
    JwwOut out;
    out.f64(refX);
    out.f64(refY);
    for (double g : doc.header.groupScale)
        out.f64(g);
    if (version == 351)
        JwwData_Write(out, JwwDoc_To351Colors(doc).data, version);
    else
        JwwData_Write(out, doc.data, version);
    out.u16(0);
    return out.bytes;
}

}  // namespace cadpick
