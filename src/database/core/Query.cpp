// Query: parameters parsed from the text, execution on the named database, the lazily filled
// row cache or the one current row of a forward-only reading, and edits kept beside the rows.
#include "database/core/Query.h"

#include <algorithm>

#include "database/core/CopyBytes.h"
#include "database/core/Database.h"
#include "database/core/DatabaseError.h"
#include "database/core/Text.h"
#include "oracle/base/DialectError.h"
#include "oracle/lexer/Lexer.h"
#include "text/AsciiCase.h"

namespace db {

Query::Query()
    : sql_([this] {
          Close();
          paramsParsed_ = false;
      }) {}

Query::Query(std::string databaseName) : Query() {
    databaseName_ = std::move(databaseName);
}

Query::~Query() {
    Close();
}

void Query::SetDatabaseName(const std::string& name) {
    Close();
    databaseName_ = name;
}

void Query::ParseParams() {
    if (paramsParsed_) {
        return;
    }
    try {
        occurrences_ = oracle::BindVariableOccurrences(sql_.Text());
    } catch (const oracle::DialectError& e) {
        throw DatabaseError(e.what());
    }
    // Values of names that stay in the text are kept.
    std::vector<std::unique_ptr<Param>> params;
    for (const auto& name : occurrences_) {
        bool known = false;
        for (const auto& p : params) {
            known = known || text::AsciiEqualIgnoringCase(p->Name(), name);
        }
        if (known) {
            continue;
        }
        std::unique_ptr<Param> param;
        for (auto& old : params_) {
            if (old && text::AsciiEqualIgnoringCase(old->Name(), name)) {
                param = std::move(old);
            }
        }
        params.push_back(param ? std::move(param) : std::make_unique<Param>(name));
    }
    params_ = std::move(params);
    paramsParsed_ = true;
}

int Query::ParamCount() {
    ParseParams();
    return static_cast<int>(params_.size());
}

Param& Query::Params(int index) {
    ParseParams();
    if (index < 0 || index >= static_cast<int>(params_.size())) {
        throw ComponentError("Parameter index out of bounds (" + std::to_string(index) + ")");
    }
    return *params_[static_cast<std::size_t>(index)];
}

Param& Query::ParamByName(const std::string& name) {
    ParseParams();
    for (auto& p : params_) {
        if (text::AsciiEqualIgnoringCase(p->Name(), name)) {
            return *p;
        }
    }
    throw ComponentError("Parameter '" + name + "' not found");
}

void Query::BindTo(Statement& statement) {
    for (std::size_t i = 0; i < occurrences_.size(); ++i) {
        Param& p = ParamByName(occurrences_[i]);
        if (!p.IsBound()) {
            throw ComponentError("No value for parameter '" + p.Name() + "'");
        }
        statement.Bind(static_cast<int>(i) + 1, p.Value());
    }
}

std::unique_ptr<Statement> Query::Execute() {
    ParseParams();
    Database& database = FindDatabase(databaseName_);
    auto statement = database.ConnectionForQuery().Prepare(sql_.Text());
    BindTo(*statement);
    statement->Execute();
    return statement;
}

void Query::Open() {
    if (active_) {
        return;
    }
    auto statement = Execute();
    if (statement->ColumnCount() == 0) {
        throw DatabaseError("The statement returns no result set");
    }
    cursor_ = std::move(statement);
    database_ = &FindDatabase(databaseName_);
    database_->Register(this);
    active_ = true;
    fetchedAll_ = false;
    forwardOnly_ = UniDirectional;
    try {
        const int columns = cursor_->ColumnCount();
        rows_.Reset(columns);
        cells_.assign(static_cast<std::size_t>(columns), CellView());
        holders_.assign(static_cast<std::size_t>(columns), Variant());
        currentRow_.assign(static_cast<std::size_t>(columns), CellView());
        // The cursor goes as soon as its last row is read, so its columns are taken first;
        // a column the engine leaves untyped takes its type from the first row.
        std::vector<ColumnInfo> info;
        for (int c = 0; c < columns; ++c) {
            info.push_back(cursor_->Column(c));
        }
        const bool hasRow = cursor_->Next();
        if (hasRow) {
            cursor_->Cells(cells_.data(), holders_.data());
        }
        for (int c = 0; c < columns; ++c) {
            const auto i = static_cast<std::size_t>(c);
            const Variant first = hasRow ? cells_[i].ToVariant() : Variant();
            fields_.push_back(std::make_unique<Field>(*this, currentRow_, c, info[i].name,
                                                      FieldTypeOf(info[i].declaredType, first)));
        }
        if (hasRow) {
            StoreRow();
        } else {
            ReleaseCursor();
        }
        First();
        if (AfterOpen) {
            AfterOpen(*this);
        }
    } catch (...) {
        Close();
        throw;
    }
}

void Query::ExecSQL() {
    Close();
    Execute();
}

void Query::ReleaseCursor() {
    cursor_.reset();
    fetchedAll_ = true;
}

void Query::Close() {
    if (!active_) {
        return;
    }
    ReleaseCursor();
    fields_.clear();
    rows_ = RowStore();
    keptText_.reset();
    keptTextCapacity_ = 0;
    cells_.clear();
    holders_.clear();
    currentRow_.clear();
    posted_.clear();
    rowsRead_ = 0;
    firstKept_ = 0;
    editing_ = false;
    editRow_.clear();
    active_ = false;
    eof_ = bof_ = true;
    current_ = 0;
    if (database_) {
        database_->Unregister(this);
        database_ = nullptr;
    }
}

bool Query::FetchRow() {
    if (fetchedAll_ || !cursor_) {
        return false;
    }
    if (!cursor_->Next()) {
        ReleaseCursor();
        return false;
    }
    cursor_->Cells(cells_.data(), holders_.data());
    StoreRow();
    return true;
}

void Query::StoreRow() {
    std::size_t textBytes = 0;
    CellView* cells = cells_.data();
    Variant* holders = holders_.data();
    const std::unique_ptr<Field>* fields = fields_.data();
    for (std::size_t i = 0, n = cells_.size(); i < n; ++i) {
        fields[i]->FitCell(cells[i], holders[i]);
        textBytes += cells[i].type == VariantType::Text ? cells[i].text.size() : 0;
    }
    if (forwardOnly_) {
        KeepRow(textBytes);
    } else {
        rows_.Append(cells_.data());
    }
    ++rowsRead_;
}

void Query::KeepRow(std::size_t textBytes) {
    if (textBytes > keptTextCapacity_) {
        const std::size_t capacity = std::max(textBytes, 2 * keptTextCapacity_);
        keptText_ = std::make_unique_for_overwrite<char[]>(capacity);
        keptTextCapacity_ = capacity;
    }
    char* at = keptText_.get();
    for (CellView& cell : cells_) {
        if (cell.type == VariantType::Text) {
            CopyBytes(at, cell.text.data(), cell.text.size());
            cell.text = std::string_view(at, cell.text.size());
            at += cell.text.size();
        }
    }
    // The fields hold the current row's vector itself, which takes the new cells whole.
    currentRow_.swap(cells_);
    firstKept_ = rowsRead_;
}

void Query::FetchMore(int count) {
    RefuseIfUniDirectional();
    for (int i = 0; i < count && FetchRow(); ++i) {
    }
}

void Query::CheckActive() const {
    if (!active_) {
        throw ComponentError("Cannot perform this operation on a closed dataset");
    }
}

void Query::RefuseIfUniDirectional() const {
    if (forwardOnly_) {
        throw ComponentError("Operation not allowed on a unidirectional dataset");
    }
}

void Query::First() {
    CheckActive();
    Post();
    if (current_ != 0) {
        RefuseIfUniDirectional();
    }
    current_ = 0;
    bof_ = true;
    eof_ = rowsRead_ == 0;
    ShowCurrentRow();
}

void Query::Next() {
    CheckActive();
    Post();
    if (eof_) {
        return;
    }
    if (current_ + 1 < rowsRead_ || FetchRow()) {
        ++current_;
        bof_ = false;
        ShowCurrentRow();
    } else {
        eof_ = true;
    }
}

void Query::Prior() {
    CheckActive();
    Post();
    RefuseIfUniDirectional();
    if (bof_) {
        return;
    }
    if (current_ > 0) {
        --current_;
        eof_ = false;
        ShowCurrentRow();
    } else {
        bof_ = true;
    }
}

void Query::Last() {
    CheckActive();
    Post();
    while (FetchRow()) {
    }
    current_ = rowsRead_ == 0 ? 0 : rowsRead_ - 1;
    eof_ = true;
    bof_ = rowsRead_ == 0;
    ShowCurrentRow();
}

int Query::MoveBy(int distance) {
    int moved = 0;
    for (; distance > 0 && !Eof(); --distance) {
        const int before = current_;
        Next();
        moved += current_ != before;
    }
    for (; distance < 0 && !Bof(); ++distance) {
        const int before = current_;
        Prior();
        moved -= current_ != before;
    }
    return moved;
}

int Query::RecordCount() {
    CheckActive();
    RefuseIfUniDirectional();
    while (FetchRow()) {
    }
    return rowsRead_;
}

int Query::RecNo() const {
    return active_ && rowsRead_ > 0 ? current_ + 1 : 0;
}

void Query::SetRecNo(int recNo) {
    CheckActive();
    Post();
    if (recNo - 1 < current_) {
        RefuseIfUniDirectional();
    }
    while (recNo > rowsRead_ && FetchRow()) {
    }
    if (recNo < 1 || recNo > rowsRead_) {
        if (current_ < firstKept_) {
            // Forward-only, the rows passed on the way are gone: the query stays on the last.
            current_ = firstKept_;
            eof_ = true;
            ShowCurrentRow();
        }
        throw ComponentError("Record number out of range: " + std::to_string(recNo));
    }
    current_ = recNo - 1;
    bof_ = eof_ = false;
    ShowCurrentRow();
}

void Query::FieldIndexOutOfRange(int index) const {
    CheckActive();
    throw ComponentError("Field index out of range: " + std::to_string(index));
}

Field* Query::FindField(const std::string& name) {
    for (auto& f : fields_) {
        if (text::AsciiEqualIgnoringCase(f->FieldName(), name)) {
            return f.get();
        }
    }
    return nullptr;
}

Field& Query::FieldByName(const std::string& name) {
    if (Field* f = FindField(name)) {
        return *f;
    }
    throw ComponentError("Field '" + name + "' not found");
}

CellView Query::CellAt(int row, int column) const {
    if (column < 0 || column >= FieldCount()) {
        throw ComponentError("Field index out of range: " + std::to_string(column));
    }
    if (!posted_.empty()) {
        const auto posted = posted_.find(row);
        if (posted != posted_.end()) {
            return CellView::Of(posted->second[static_cast<std::size_t>(column)]);
        }
    }
    if (row < firstKept_ || row >= rowsRead_) {
        if (forwardOnly_ && row >= 0 && row < rowsRead_) {
            RefuseIfUniDirectional();
        }
        throw ComponentError("Row out of range: " + std::to_string(row));
    }
    return forwardOnly_ ? currentRow_[static_cast<std::size_t>(column)] : rows_.At(row, column);
}

CellView Query::CurrentCell(int column) const {
    CheckActive();
    if (column < 0 || column >= FieldCount()) {
        FieldIndexOutOfRange(column);
    }
    return currentRow_[static_cast<std::size_t>(column)];
}

void Query::ShowCurrentRow() {
    if (!active_) {
        return;
    }
    const auto show = [this](const std::vector<Variant>& row) {
        for (std::size_t c = 0; c < currentRow_.size(); ++c) {
            currentRow_[c] = CellView::Of(row[c]);
        }
    };
    if (rowsRead_ == 0) {
        std::fill(currentRow_.begin(), currentRow_.end(), CellView());
    } else if (forwardOnly_) {
        return;  // KeepRow put the one row kept there; no edits in this mode
    } else if (editing_) {
        show(editRow_);
    } else if (const auto posted = posted_.find(current_); posted != posted_.end()) {
        show(posted->second);
    } else {
        rows_.Read(current_, currentRow_.data());
    }
}

void Query::Edit() {
    CheckActive();
    RefuseIfUniDirectional();
    if (rowsRead_ == 0) {
        throw ComponentError("Cannot modify an empty dataset");
    }
    if (!editing_) {
        editRow_.clear();
        for (int c = 0; c < FieldCount(); ++c) {
            editRow_.push_back(CellAt(current_, c).ToVariant());
        }
        editing_ = true;
        ShowCurrentRow();
    }
}

void Query::SetEditValue(int column, Variant value) {
    if (!editing_) {
        throw ComponentError("Dataset not in edit mode");
    }
    Variant& cell = editRow_.at(static_cast<std::size_t>(column));
    cell = std::move(value);
    currentRow_[static_cast<std::size_t>(column)] = CellView::Of(cell);
}

void Query::Post() {
    if (editing_) {
        posted_[current_] = std::move(editRow_);
        editRow_.clear();
        editing_ = false;
        ShowCurrentRow();
    }
}

void Query::Cancel() {
    editing_ = false;
    editRow_.clear();
    ShowCurrentRow();
}

}  // namespace db
