// velqa-sql: runs one Oracle-dialect statement on a SQLite database through the dialect layer,
// as the module would, and prints the rows as tab-separated lines under a header.
//   velqa-sql [--db FILE] [--user NAME] [--nls-numeric ',.'] [--nls-date DD/MM/YYYY]
//             [--nls-date-language LANGUAGE] [--nls-territory TERRITORY] [--param NAME=VALUE]...
//             [--explain] "STATEMENT"
// Without --db the statement runs on a fresh in-memory database. The session acts as the user
// --user names, else as the VELQA_USER setting that velqa-export reads, so that the company
// permissions answer as they do in the module; acting as no user is said on stderr. A parameter
// value that reads as a plain number (digits, optional sign and decimal point) is bound as a
// number, else as text.
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>
#include <vector>

#include "database/core/Database.h"
#include "database/core/FormatSettings.h"
#include "database/core/ParseNumber.h"
#include "database/core/Query.h"
#include "database/library/DeploymentSettings.h"
#include "erp/EmbeddedEngine.h"
#include "erp/Session.h"
#include "oracle/Translator.h"
#include "oracle/runtime/session/Nls.h"
#include "wording/DatabaseMessages.h"

namespace {

const char* const kUsage =
    "usage: velqa-sql [--db FILE] [--user NAME] [--nls-numeric ',.'] [--nls-date FORMAT]\n"
    "                 [--nls-date-language AMERICAN|'BRAZILIAN PORTUGUESE']\n"
    "                 [--nls-territory AMERICA|BRAZIL]\n"
    "                 [--param NAME=VALUE]... [--explain] \"STATEMENT\"\n";

struct Options {
    std::string database = ":memory:";
    std::optional<std::string> user;
    std::optional<std::string> numeric;
    std::optional<std::string> dateFormat;
    std::optional<oracle::DateLanguage> dateLanguage;
    std::optional<oracle::Territory> territory;
    std::vector<std::pair<std::string, std::string>> params;
    bool explain = false;
    std::string statement;
};

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                throw std::invalid_argument(a + " needs a value");
            }
            return argv[++i];
        };
        if (a == "--db") {
            o.database = value();
        } else if (a == "--user") {
            o.user = value();
        } else if (a == "--nls-numeric") {
            o.numeric = value();
            if (o.numeric->size() != 2) {
                throw std::invalid_argument("--nls-numeric takes two characters, as ',.'");
            }
        } else if (a == "--nls-date") {
            o.dateFormat = value();
        } else if (a == "--nls-date-language") {
            o.dateLanguage = oracle::DateLanguageNamed(value());
            if (!o.dateLanguage) {
                throw std::invalid_argument(
                    "--nls-date-language takes AMERICAN or 'BRAZILIAN PORTUGUESE'");
            }
        } else if (a == "--nls-territory") {
            o.territory = oracle::TerritoryNamed(value());
            if (!o.territory) {
                throw std::invalid_argument("--nls-territory takes AMERICA or BRAZIL");
            }
        } else if (a == "--param") {
            const std::string p = value();
            const auto eq = p.find('=');
            if (eq == std::string::npos || eq == 0) {
                throw std::invalid_argument("--param takes NAME=VALUE");
            }
            o.params.emplace_back(p.substr(0, eq), p.substr(eq + 1));
        } else if (a == "--explain") {
            o.explain = true;
        } else if (a.rfind("--", 0) == 0 || !o.statement.empty()) {
            throw std::invalid_argument("unexpected argument '" + a + "'");
        } else {
            o.statement = a;
        }
    }
    if (o.statement.empty()) {
        throw std::invalid_argument("no statement given");
    }
    return o;
}

// Digits with an optional sign and one decimal point between digits: "-12", "+0.5".
bool IsPlainNumber(std::string_view text) {
    text = text.substr(!text.empty() && (text[0] == '-' || text[0] == '+'));
    const auto point = text.find('.');
    auto digits = [](std::string_view part) {
        return !part.empty() &&
               std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return point == std::string_view::npos
               ? digits(text)
               : digits(text.substr(0, point)) && digits(text.substr(point + 1));
}

void BindParameter(db::Query& q, const std::string& name, const std::string& value) {
    if (!IsPlainNumber(value)) {
        q.ParamByName(name).SetAsString(value);
        return;
    }
    // from_chars takes no '+'.
    const auto number = db::ParseNumber<double>(std::string_view(value).substr(value[0] == '+'));
    if (!number || !std::isfinite(*number)) {
        throw std::invalid_argument("--param " + name +
                                    ": the number is beyond what a parameter holds");
    }
    q.ParamByName(name).SetAsFloat(*number);
}

int Run(const Options& o) {
    if (o.explain) {
        for (const auto& s : oracle::Translate(o.statement, erp::ColumnTypeOf).statements) {
            std::cout << s << ";\n";
        }
        return 0;
    }
    db::Database database("Data_Base", erp::MakeEmbeddedEngine());
    database.SetParams(db::ParameterList::FromText("SERVER NAME=" + o.database));
    database.Open();
    auto* handle = static_cast<sqlite3*>(database.Handle());
    const std::string user =
        o.user
            ? *o.user
            : db::DeploymentSettings::Load(db::DeploymentSettings::ExecutableDir() + "/velqa.conf")
                  .user;
    if (user.empty()) {
        std::cerr << "velqa-sql: acting as no user (--user or VELQA_USER): "
                     "no company is permitted\n";
    } else {
        erp::SetSessionUser(handle, user);
    }
    oracle::NlsSettings nls = oracle::GetNls(handle);
    if (o.numeric) {
        nls.decimal = (*o.numeric)[0];
        nls.group = (*o.numeric)[1];
    }
    if (o.dateFormat) {
        nls.dateFormat = *o.dateFormat;
    }
    nls.dateLocale.language = o.dateLanguage.value_or(nls.dateLocale.language);
    nls.dateLocale.territory = o.territory.value_or(nls.dateLocale.territory);
    oracle::SetNls(handle, nls);
    db::Formats().decimalSeparator = nls.decimal;
    db::Formats().thousandSeparator = nls.group;

    db::Query q("Data_Base");
    q.SQL().SetText(o.statement);
    for (const auto& [name, value] : o.params) {
        BindParameter(q, name, value);
    }
    // A statement without a result set (DML, a block) just runs.
    if (!oracle::Translate(o.statement).returnsRows) {
        q.ExecSQL();
        return 0;
    }
    q.Open();
    for (int c = 0; c < q.FieldCount(); ++c) {
        std::cout << (c ? "\t" : "") << q.Fields(c).FieldName();
    }
    std::cout << "\n";
    for (; !q.Eof(); q.Next()) {
        for (int c = 0; c < q.FieldCount(); ++c) {
            std::cout << (c ? "\t" : "") << q.Fields(c).DisplayText();
        }
        std::cout << "\n";
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = Parse(argc, argv);
    } catch (const std::invalid_argument& e) {
        std::cerr << "velqa-sql: " << wording::UserMessage(e) << "\n" << kUsage;
        return 2;
    }
    try {
        return Run(options);
    } catch (const std::exception& e) {
        std::cerr << "velqa-sql: " << wording::UserMessage(e) << "\n";
        return 1;
    }
}
