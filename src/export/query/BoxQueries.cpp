// The compiled-in statements and the receiving CNPJ, checked digit by digit before it enters
// the statement's literal.
#include "export/query/BoxQueries.h"

#include <cctype>
#include <stdexcept>
#include <string_view>

#include "database/library/DeploymentSettings.h"

namespace exporter {

extern const std::string_view kMainTableSql;
extern const std::string_view kQ127Sql;

namespace {

bool IsPunctuatedCnpj(const std::string& cnpj) {
    static constexpr std::string_view kShape = "NN.NNN.NNN/NNNN-NN";
    if (cnpj.size() != kShape.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(cnpj[i])) != 0;
        if (kShape[i] == 'N' ? !digit : cnpj[i] != kShape[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string MainTableSql() {
    return std::string(kMainTableSql);
}

std::string Q127Sql(const std::string& receiverCnpj) {
    if (!IsPunctuatedCnpj(receiverCnpj)) {
        throw std::invalid_argument(
            "O CNPJ do destinatário (VELQA_CNPJ_DESTINATARIO ou CNPJ_DESTINATARIO em velqa.conf) "
            "deve ter a forma NN.NNN.NNN/NNNN-NN, e não '" +
            receiverCnpj + "'.");
    }
    std::string sql(kQ127Sql);
    static constexpr std::string_view kPlaceholder = "{{CNPJ_DESTINATARIO}}";
    for (auto pos = sql.find(kPlaceholder); pos != std::string::npos;
         pos = sql.find(kPlaceholder, pos)) {
        sql.replace(pos, kPlaceholder.size(), receiverCnpj);
    }
    return sql;
}

std::string ReceiverCnpj() {
    const auto settings =
        db::DeploymentSettings::Load(db::DeploymentSettings::ExecutableDir() + "/velqa.conf");
    return settings.receiverCnpj.empty() ? kDefaultReceiverCnpj : settings.receiverCnpj;
}

}  // namespace exporter
