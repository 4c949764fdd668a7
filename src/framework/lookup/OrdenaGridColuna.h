// OrdenaGridColuna: re-sorts a grid by a clicked column, toggling between ascending and
// descending by rewriting its query's own text (the first-generation ordering, without markers).
#pragma once

namespace framework {

class DataGrid;

// First click ascending, second descending, third ascending again. A text the database refuses
// shows "Erro no filtro!", puts the old text back, reopens it and ends the action silently.
void OrdenaGridColuna(DataGrid& Grid, int Column);

}  // namespace framework
