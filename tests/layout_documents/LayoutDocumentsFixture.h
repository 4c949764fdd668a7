// The three layout documents as the documentation screen prints them: the ERP one over the
// one-row query q_layout on an Oracle-dialect database of its own, the others without data; the
// 127-position one with the tests' receiving CNPJ.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ExpectedPages.h"
#include "TempSqliteFile.h"
#include "database/core/Database.h"
#include "database/core/Query.h"
#include "erp/EmbeddedEngine.h"
#include "export/LayoutDocuments.h"

namespace layout_documents_test {

struct DocumentCase {
    std::string name;
    std::function<reports::Report(db::Query& q_layout)> make;
    std::vector<ExpectedPage> pages;
};

inline std::vector<DocumentCase> DocumentCases() {
    return {
        {"ppRelLayout", [](db::Query& q) { return exporter::ErpLayoutDocument(q); }, ErpPages()},
        {"ppRelLayout203", [](db::Query&) { return exporter::Layout203Document(); }, Pages203()},
        {"ppRelLayout127", [](db::Query&) { return exporter::Layout127Document(kTestCnpj); },
         Pages127()},
    };
}

class LayoutDocumentsFixture : public ::testing::Test {
  protected:
    LayoutDocumentsFixture() : database_("Data_Base", erp::MakeEmbeddedEngine()) {
        db::ParameterList params;
        params.Add("SERVER NAME", file_.path());
        database_.SetParams(params);
        q_layout.SQL().Add("select 1 campo");
        q_layout.SQL().Add("  from dual");
        q_layout.Open();
    }

    testing_support::TempSqliteFile file_;
    db::Database database_;
    db::Query q_layout{"data_base"};
};

}  // namespace layout_documents_test
