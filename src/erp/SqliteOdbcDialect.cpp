// Translation, value rules and error wording of a SQLite data source.
#include "erp/SqliteOdbcDialect.h"

#include "erp/EmbeddedEngine.h"
#include "oracle/Translator.h"
#include "oracle/base/DialectError.h"
#include "text/AsciiCase.h"

namespace erp {

bool NamesSqlite(std::string_view dbmsName) {
    return text::AsciiLower(dbmsName).find("sqlite") != std::string::npos;
}

std::shared_ptr<const db::OdbcDialect> SqliteOdbcDialect() {
    auto cache = std::make_shared<oracle::TranslationCache>(ColumnTypeOf);
    auto dialect = std::make_shared<db::OdbcDialect>();
    dialect->translate = [cache](const std::string& sql) {
        try {
            return cache->Get(sql);
        } catch (const oracle::DialectError& e) {
            throw db::DatabaseError(e.what());
        }
    };
    dialect->datesAsDayCounts = true;
    dialect->typesEachValue = true;
    dialect->error = SqliteDriverError;
    return dialect;
}

db::DatabaseError SqliteDriverError(const db::OdbcRecord& record) {
    std::string message = record.message;
    const std::string prefix = "[SQLite]";
    const std::string suffix = " (" + std::to_string(record.native) + ")";
    if (message.rfind(prefix, 0) == 0) {
        message.erase(0, prefix.size());
    }
    if (message.size() >= suffix.size() &&
        message.compare(message.size() - suffix.size(), suffix.size(), suffix) == 0) {
        message.erase(message.size() - suffix.size());
    }
    return db::DatabaseError(db::Failure::Sqlite, message, {}, record.native);
}

}  // namespace erp
