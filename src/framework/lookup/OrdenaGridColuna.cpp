// The toggled ordering applied to a grid's query, parameters kept, the old text put back when
// the new one fails.
#include "framework/lookup/OrdenaGridColuna.h"

#include <utility>
#include <vector>

#include "framework/core/EAbort.h"
#include "framework/core/WaitCursor.h"
#include "framework/dialogs/DialogService.h"
#include "framework/grid/DataGrid.h"
#include "framework/sql/OrderToggle.h"

namespace framework {
namespace {

using ParamValues = std::vector<std::pair<std::string, db::Variant>>;

ParamValues KeepParams(db::Query& query) {
    ParamValues kept;
    for (int i = 0; i < query.ParamCount(); ++i) {
        const db::Param& param = query.Params(i);
        if (param.IsBound()) {
            kept.emplace_back(param.Name(), param.Value());
        }
    }
    return kept;
}

void GiveBack(db::Query& query, const ParamValues& kept) {
    for (const auto& [name, value] : kept) {
        query.ParamByName(name).SetValue(value);
    }
}

}  // namespace

void OrdenaGridColuna(DataGrid& Grid, int Column) {
    WaitCursor waiting;
    const db::Field* field = Grid.ColumnField(Column);
    if (!field) {
        return;
    }
    db::Query& query = Grid.DataSet();
    const std::string fieldName = field->FieldName();
    const ParamValues kept = KeepParams(query);
    const std::vector<std::string> oldLines = query.SQL().Lines();

    query.SQL().Assign({ToggledOrderText(JoinedWithLineBreaks(oldLines), fieldName)});
    GiveBack(query, kept);
    try {
        Grid.OpenDataSet();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        Dialogs().Message(MessageType::Error, "Erro no filtro!", Buttons::Ok);
        query.SQL().Assign(oldLines);
        GiveBack(query, kept);
        Grid.OpenDataSet();
        throw EAbort();
    }
}

}  // namespace framework
