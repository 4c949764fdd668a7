// Box number, product, pieces and the two weights of each box.
#include "export/screen/ExportGridModel.h"

namespace exporter {

const ExportGridModel::Column ExportGridModel::kColumns[6] = {
    {"NUMERO_ETIQUETA", "Etiqueta", 93},     {"CODIGO_PRODUTO", "Código", 78},
    {"DESCRICAO_PRODUTO", "Descrição", 267}, {"QUANTIDADE_PECAS", "Qtde. Peças", 101},
    {"PESO_BRUTO", "Peso Bruto", 115},       {"PESO_LIQUIDO", "Peso Líquido", 109},
};

std::vector<int> ExportGridModel::ColumnFields() const {
    std::vector<int> fields;
    for (const auto& c : kColumns) {
        db::Field* f = Query().Active() ? Query().FindField(c.field) : nullptr;
        fields.push_back(f ? f->Index() : -1);
    }
    return fields;
}

QVariant ExportGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section >= 0 && section < 6) {
        if (role == Qt::DisplayRole) {
            return QString::fromUtf8(kColumns[section].heading);
        }
        if (role == Qt::TextAlignmentRole) {
            return QVariant::fromValue(Qt::AlignCenter);
        }
    }
    return DatasetModel::headerData(section, orientation, role);
}

}  // namespace exporter
