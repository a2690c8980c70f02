#pragma once
// Writer of the job settings file "VuvSyoki.d8e" and of the settings step's resume marker.
#include <QString>

namespace qrt95 { struct JobSettings; }

namespace syoki {

// Path of the open job's settings file: DriveInUse & KojiFolder & "VuvSyoki.d8e".
QString SyokiFilePath();

// Writes all 35 lines from the record. Before writing it derives KBemSuteHaba from the
// lean-concrete option (true = 100 mm), ClmTopHook from the column-top hook option
// (true = always), ConcClass from the ground-slab lengths and Syoki3 from SD390Dia; those
// changes stay in the record. Texts the file cannot hold as they are (a double quote, a sign
// in a storey height, a length that is not two characters) are first put into the form that
// reads back unchanged, in the record too. The file is replaced only when it has been written whole;
// a failure throws vb::Error and leaves the earlier file as it was.
void VuvSyoki_Write(qrt95::JobSettings& s, bool conHaba100, bool clmTopHookAlways);

// The resume marker of the settings step: "StrStop.d8e" with the code, progress and re-edit step.
void SyokiStrStop_Write(const QString& code, int sinkouStep, int entryWork);

} // namespace syoki
