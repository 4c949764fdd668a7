// One formatter per file; one write per line.
#include "export/writer/RowWriter.h"

#include "database/core/Query.h"
#include "export/writer/Windows1252.h"

namespace exporter {

int WriteRows(db::Query& rows, Layout layout, files::AtomicFile& file,
              const std::function<void(int)>& afterLine) {
    const LineFormatter formatter(layout, rows);
    Windows1252Encoder encoder;
    int lines = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        file.Write(encoder.Encode(formatter.Line()) + "\r\n");
        ++lines;
        if (afterLine) {
            afterLine(lines);
        }
    }
    return lines;
}

}  // namespace exporter
