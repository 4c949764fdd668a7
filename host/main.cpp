// velqa-host: a small ERP host that opens its own session, leaves the hand-over rows for the
// module, loads it, synchronises it and offers the export screen.
//   velqa-host [--db FILE | --odbc CONNECTION] [--module PATH] [--language N] [--company N]
//              [--user NAME]
// --db opens a file of the embedded database; a missing one is created as the demo database (the
// role password comes from VELQA_ROLE_PASSWORD). --odbc connects through ODBC instead and hands
// the module the SQLHDBC (the module then runs on its ODBC engine). The exit status is not 0 when
// the connection fails, the module cannot be loaded or DBSync fails.
#include <QApplication>
#include <QMessageBox>
#include <filesystem>
#include <iostream>

#include "HostSession.h"
#include "HostWindow.h"
#include "ModuleLoader.h"
#include "database/core/Secrets.h"
#include "erp/demo/DemoDatabase.h"
#include "wording/DatabaseMessages.h"

namespace {

struct HostOptions {
    std::string database = "velqa-demo.db";
    std::string odbc;  // a connection string: the host connects through ODBC
    std::string module;
    std::string language = "1";
    int company = 1;
    std::string user = "VELQA_DEMO";
};

HostOptions Parse(const QStringList& args, const std::string& folder) {
    HostOptions o;
    o.module = folder + "/libM27531_QV40968.so";
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args[i];
        if (i + 1 >= args.size()) {
            throw std::invalid_argument("falta o valor depois de " + a.toStdString());
        }
        const std::string v = args[++i].toStdString();
        if (a == "--db") {
            o.database = v;
        } else if (a == "--odbc") {
            o.odbc = v;
        } else if (a == "--module") {
            o.module = v;
        } else if (a == "--language") {
            o.language = v;  // handed over as it stands; the module reads it
        } else if (a == "--company") {
            o.company = std::stoi(v);
        } else if (a == "--user") {
            o.user = v;
        } else {
            throw std::invalid_argument("opção desconhecida: " + a.toStdString());
        }
    }
    return o;
}

void CreateDemoDatabase(const std::string& path) {
    const char* password = std::getenv("VELQA_ROLE_PASSWORD");
    if (password == nullptr || *password == '\0') {
        throw std::runtime_error("O banco de dados " + path +
                                 " não existe; para criar o banco de demonstração, defina "
                                 "VELQA_ROLE_PASSWORD.");
    }
    std::cerr << "velqa-host: criando o banco de demonstração " << path << "\n";
    erp::demo::WriteDemoDatabase(path, {.boxes = 20000, .seed = 27531, .rolePassword = password});
}

// The host's session: through ODBC, whose handle the module then takes on its ODBC engine, or on
// the embedded database file.
std::unique_ptr<HostSession> OpenSession(const HostOptions& o) {
    if (!o.odbc.empty()) {
        setenv("VELQA_ENGINE", "odbc", 1);
        return HostSession::ThroughOdbc(o.odbc, o.user, o.company);
    }
    if (!std::filesystem::exists(o.database)) {
        CreateDemoDatabase(o.database);
    }
    return std::make_unique<HostSession>(o.database, o.user, o.company);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    try {
        const HostOptions o =
            Parse(app.arguments(), QCoreApplication::applicationDirPath().toStdString());
        const auto session = OpenSession(o);
        const std::string server = o.odbc.empty() ? std::filesystem::absolute(o.database).string()
                                                  : db::WithoutSecrets(o.odbc);
        session->WriteHandOver({{"LANGUAGE", o.language},
                                {"DEFAULT COMPANY", std::to_string(o.company)},
                                {"SERVER NAME", server},
                                {"USER NAME", o.user}});
        ModuleLoader module(o.module);
        try {
            module.DBSync(session->Handle());
        } catch (const std::exception& e) {
            QMessageBox::critical(nullptr, QStringLiteral("velqa-host"),
                                  QStringLiteral("Falha ao sincronizar o módulo (DBSync): ") +
                                      QString::fromStdString(wording::UserMessage(e)));
            return 3;
        }
        HostWindow window(module, *session, QString::fromStdString(server));
        window.show();
        const int status = app.exec();
        module.LibExit();
        return status;
    } catch (const std::exception& e) {
        const std::string message = wording::UserMessage(e);
        std::cerr << "velqa-host: " << message << "\n";
        QMessageBox::critical(nullptr, QStringLiteral("velqa-host"),
                              QString::fromStdString(message));
        return 2;
    }
}
