// Resolving the document, opening the box query and writing the file, with progress.
#include "HeadlessExport.h"

#include <filesystem>
#include <stdexcept>

#include "database/core/Query.h"
#include "database/library/U_Datamodule_Library.h"
#include "erp/EmbeddedEngine.h"
#include "export/query/BoxQueries.h"
#include "export/writer/RowWriter.h"

namespace {

struct ExportError : std::runtime_error {
    ExportError(int s, const std::string& message) : std::runtime_error(message), status(s) {}
    int status;
};

// The invoice keys that the options name; cancelled invoices are never exported.
double ResolveInvoice(const ExportOptions& o) {
    db::Query q("Data_Base");
    q.SQL().Add("SELECT N.SEQUENCIAL_NOTA_SAIDA, N.SITUACAO");
    q.SQL().Add("  FROM VELQA_MAT.NOTA_SAIDA N");
    q.SQL().Add(" WHERE N.CODIGO_EMPRESA = DECODE(:EMPRESA, 0, N.CODIGO_EMPRESA, :EMPRESA)");
    if (o.sequencialNota) {
        q.SQL().Add("   AND N.SEQUENCIAL_NOTA_SAIDA = :CHAVE");
        q.ParamByName("CHAVE").SetAsFloat(*o.sequencialNota);
    } else {
        q.SQL().Add("   AND N.NOTA_SAIDA = :NOTA");
        q.ParamByName("NOTA").SetAsFloat(std::stod(*o.nota));
        if (o.serie) {
            q.SQL().Add("   AND N.SERIE = :SERIE");
            q.ParamByName("SERIE").SetAsString(*o.serie);
        }
    }
    q.ParamByName("EMPRESA").SetAsFloat(o.empresa);
    q.Open();
    std::vector<std::string> open;
    double key = 0;
    bool cancelled = false;
    for (; !q.Eof(); q.Next()) {
        if (q.FieldByName("SITUACAO").AsString() == "C") {
            cancelled = true;
            continue;
        }
        key = q.Fields(0).AsFloat();
        open.push_back(q.Fields(0).AsString());
    }
    if (open.empty()) {
        throw ExportError(kExportUnknownDocument, cancelled
                                                      ? "Nota Fiscal cancelada: não é exportada."
                                                      : "Nota Fiscal Inválida ou não cadastrada.");
    }
    if (open.size() > 1) {
        std::string keys;
        for (const auto& k : open) {
            keys += (keys.empty() ? "" : ", ") + k;
        }
        throw ExportError(kExportUnknownDocument,
                          "Mais de uma nota fiscal com este número (chaves " + keys +
                              "); escolha com --serie ou --sequencial-nota.");
    }
    return key;
}

void CheckManifest(const ExportOptions& o) {
    db::Query q("Data_Base");
    q.SQL().Add("SELECT 1 FROM VELQA_VEN.ROMANEIO R");
    q.SQL().Add(" WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO");
    q.SQL().Add("   AND R.CODIGO_EMPRESA = DECODE(:EMPRESA, 0, R.CODIGO_EMPRESA, :EMPRESA)");
    q.ParamByName("ROMANEIO").SetAsFloat(*o.romaneio);
    q.ParamByName("EMPRESA").SetAsFloat(o.empresa);
    q.Open();
    if (q.IsEmpty()) {
        throw ExportError(kExportUnknownDocument, "Romaneio inválido ou não cadastrado.");
    }
}

// Sets the four parameters of a box query.
void BindBoxQuery(db::Query& q, const ExportOptions& o, double invoiceKey) {
    q.ParamByName("CODIGO_EMPRESA").SetAsFloat(o.empresa);
    q.ParamByName("TIPO").SetAsString(o.romaneio ? "R" : "N");
    q.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(o.romaneio.value_or(0));
    q.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(invoiceKey);
}

int Export(const ExportOptions& o, std::ostream& err) {
    if (!std::filesystem::exists(o.database)) {
        throw ExportError(kExportBadArguments, "Banco de dados não encontrado: " + o.database);
    }
    if (std::filesystem::exists(o.output) && !o.force) {
        throw ExportError(kExportCannotWrite,
                          "O arquivo " + o.output + " já existe; use --force para substituí-lo.");
    }
    auto settings =
        db::DeploymentSettings::Load(db::DeploymentSettings::ExecutableDir() + "/velqa.conf");
    settings.database = o.database;
    TDataModule_Library dataModule(erp::MakeEmbeddedEngine(), settings);

    double invoiceKey = 0;
    if (o.romaneio) {
        CheckManifest(o);
    } else {
        invoiceKey = ResolveInvoice(o);
    }
    db::Query rows("Data_Base");
    rows.SQL().SetText(o.layout == exporter::Layout::P127
                           ? exporter::Q127Sql(exporter::ReceiverCnpj())
                           : exporter::MainTableSql());
    BindBoxQuery(rows, o, invoiceKey);
    rows.Open();
    if (rows.IsEmpty()) {
        throw ExportError(kExportNoBoxes,
                          "ATENÇÃO! Não foi encontrado caixas expedidas para "
                          "este Romaneio/Nota. Por favor verifique.");
    }
    const int total = rows.RecordCount();
    exporter::AtomicFile file(o.output);
    int shownPercent = -1;
    exporter::WriteRows(rows, o.layout, file, [&](int line) {
        const int percent = static_cast<int>(100LL * line / total);
        if (total >= 1000 && percent != shownPercent) {
            shownPercent = percent;
            err << "\rvelqa-export: " << percent << "% (" << line << "/" << total << ")"
                << std::flush;
        }
    });
    file.Commit();
    if (shownPercent >= 0) {
        err << "\n";
    }
    err << "velqa-export: " << total << " linhas gravadas em " << o.output << "\n";
    return kExportOk;
}

}  // namespace

int RunExport(const ExportOptions& options, std::ostream& err) {
    try {
        return Export(options, err);
    } catch (const ExportError& e) {
        err << "velqa-export: " << e.what() << "\n";
        return e.status;
    } catch (const exporter::FileError& e) {
        err << "velqa-export: " << e.what() << "\n";
        return kExportCannotWrite;
    } catch (const std::exception& e) {
        err << "velqa-export: " << e.what() << "\n";
        return kExportFailed;
    }
}
