// The definitions are compiled in from the JSON files beside the screen; the letterhead picture
// they draw behind the text comes from the module's resources (":/leiautes/").
#include "export/LayoutDocuments.h"

#include <string_view>

#include "reports/engine/DefinitionReader.h"

namespace exporter {

extern const std::string_view kPpRelLayout;
extern const std::string_view kPpRelLayout203;
extern const std::string_view kPpRelLayout127;

reports::Report ErpLayoutDocument(db::Query& q_layout) {
    reports::Report report(reports::ReadDefinition(kPpRelLayout));
    report.SetDataPipeline(q_layout);
    return report;
}

reports::Report Layout203Document() {
    return reports::Report(reports::ReadDefinition(kPpRelLayout203));
}

reports::Report Layout127Document(const std::string& receiverCnpj) {
    reports::Report report(reports::ReadDefinition(kPpRelLayout127));
    report.ElementByName("ppDescricaoCnpj").text += receiverCnpj;
    return report;
}

}  // namespace exporter
