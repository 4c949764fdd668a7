#include "ExportStatus.h"

#include <algorithm>
#include <iterator>

#include "export/job/ExportJob.h"
#include "files/AtomicFile.h"

int FailureStatus(const std::exception& failure) {
    if (const auto* own = dynamic_cast<const ExportError*>(&failure)) {
        return own->status;
    }
    if (const auto* refusal = dynamic_cast<const exporter::ExportRefused*>(&failure)) {
        return refusal->reason == exporter::ExportRefused::Reason::NoBoxes ? kExportNoBoxes
                                                                           : kExportUnknownDocument;
    }
    if (dynamic_cast<const files::FileError*>(&failure)) {
        return kExportCannotWrite;
    }
    return kExportFailed;
}

int WorseStatus(int a, int b) {
    static constexpr int kMildestFirst[] = {kExportOk, kExportNoBoxes, kExportUnknownDocument,
                                            kExportCannotWrite, kExportFailed};
    const auto rank = [](int status) {
        return std::find(std::begin(kMildestFirst), std::end(kMildestFirst), status) -
               std::begin(kMildestFirst);
    };
    return rank(a) >= rank(b) ? a : b;
}
