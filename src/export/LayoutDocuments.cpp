// The definitions are compiled in from the JSON files beside the screen; the letterhead picture
// they draw behind the text is a resource (":/leiautes/"), registered when first needed.
#include "export/LayoutDocuments.h"

#include <QResource>
#include <string_view>

#include "reports/engine/DefinitionReader.h"

namespace exporter {

extern const std::string_view kPpRelLayout;
extern const std::string_view kPpRelLayout203;
extern const std::string_view kPpRelLayout127;
extern const unsigned char kLeiautesResources[];

namespace {

reports::ReportDefinition Definition(std::string_view json) {
    static const bool registered = QResource::registerResource(kLeiautesResources);
    (void)registered;
    return reports::ReadDefinition(json);
}

}  // namespace

reports::Report ErpLayoutDocument(db::Query& q_layout) {
    reports::Report report(Definition(kPpRelLayout));
    report.SetDataPipeline(q_layout);
    return report;
}

reports::Report Layout203Document() {
    return reports::Report(Definition(kPpRelLayout203));
}

reports::Report Layout127Document(const std::string& receiverCnpj) {
    reports::Report report(Definition(kPpRelLayout127));
    report.ElementByName("ppDescricaoCnpj").text += receiverCnpj;
    return report;
}

}  // namespace exporter
