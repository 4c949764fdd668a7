// The printer comes set for the report's paper; the dialog goes through the dialog service.
#include "reports/engine/PrinterOutput.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "framework/dialogs/DialogService.h"
#include "reports/engine/PageOutput.h"

namespace reports {

void PrintOnPrinter(const LaidOutDocument& doc, const std::string& title, bool showDialog) {
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer, doc, title);
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        printer.setOutputFileName(QDir(documents).filePath(QStringLiteral("Report.pdf")));
    }
    if (showDialog && !framework::Dialogs().ChoosePrinter(printer)) {
        return;
    }
    PrintDocument(printer, doc);
}

}  // namespace reports
