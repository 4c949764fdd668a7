// velqa-host: a small ERP host that opens its own session on the embedded database, leaves the
// hand-over rows for the module, loads it, synchronises it and offers the export screen.
//   velqa-host [--db FILE] [--module PATH] [--language N] [--company N] [--user NAME]
// A missing database file is created as the demo database (the role password comes from
// VELQA_ROLE_PASSWORD). The exit status is not 0 when the module cannot be loaded or DBSync fails.
#include <QApplication>
#include <QMessageBox>
#include <filesystem>
#include <iostream>

#include "HostSession.h"
#include "HostWindow.h"
#include "ModuleLoader.h"
#include "erp/demo/DemoDatabase.h"

namespace {

struct HostOptions {
    std::string database = "velqa-demo.db";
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
            throw std::invalid_argument("missing value after " + a.toStdString());
        }
        const std::string v = args[++i].toStdString();
        if (a == "--db") {
            o.database = v;
        } else if (a == "--module") {
            o.module = v;
        } else if (a == "--language") {
            o.language = v;  // handed over as it stands; the module reads it
        } else if (a == "--company") {
            o.company = std::stoi(v);
        } else if (a == "--user") {
            o.user = v;
        } else {
            throw std::invalid_argument("unknown option " + a.toStdString());
        }
    }
    return o;
}

void CreateDemoDatabase(const std::string& path) {
    const char* password = std::getenv("VELQA_ROLE_PASSWORD");
    if (password == nullptr || *password == '\0') {
        throw std::runtime_error(
            "The database " + path +
            " does not exist; to create the demo database, set VELQA_ROLE_PASSWORD.");
    }
    std::cerr << "velqa-host: creating the demo database " << path << "\n";
    erp::demo::WriteDemoDatabase(path, {.boxes = 20000, .seed = 27531, .rolePassword = password});
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    try {
        const HostOptions o =
            Parse(app.arguments(), QCoreApplication::applicationDirPath().toStdString());
        if (!std::filesystem::exists(o.database)) {
            CreateDemoDatabase(o.database);
        }
        HostSession session(o.database, o.user, o.company);
        session.WriteHandOver({{"LANGUAGE", o.language},
                               {"DEFAULT COMPANY", std::to_string(o.company)},
                               {"SERVER NAME", std::filesystem::absolute(o.database).string()},
                               {"USER NAME", o.user}});
        ModuleLoader module(o.module);
        try {
            module.DBSync(session.Handle());
        } catch (const std::exception& e) {
            QMessageBox::critical(nullptr, QStringLiteral("velqa-host"),
                                  QStringLiteral("DBSync: ") + QString::fromStdString(e.what()));
            return 3;
        }
        HostWindow window(module, session, QString::fromStdString(o.database));
        window.show();
        const int status = app.exec();
        module.LibExit();
        return status;
    } catch (const std::exception& e) {
        std::cerr << "velqa-host: " << e.what() << "\n";
        QMessageBox::critical(nullptr, QStringLiteral("velqa-host"),
                              QString::fromStdString(e.what()));
        return 2;
    }
}
