// Query: parameters parsed from the text, execution on the named database, lazy row cache.
#include "database/core/Query.h"

#include "database/core/Database.h"
#include "database/core/DatabaseError.h"
#include "database/core/Text.h"
#include "oracle/DialectError.h"
#include "oracle/lexer/Lexer.h"

namespace db {
namespace {

// A function-local value rather than a namespace-scope one: the module's start-up runs inside
// the library's load and may open queries before another file's globals are constructed.
const Variant& NullValue() {
    static const Variant null;
    return null;
}

}  // namespace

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
            known = known || EqualsIgnoreCase(p->Name(), name);
        }
        if (known) {
            continue;
        }
        std::unique_ptr<Param> param;
        for (auto& old : params_) {
            if (old && EqualsIgnoreCase(old->Name(), name)) {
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
        if (EqualsIgnoreCase(p->Name(), name)) {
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
    try {
        // The cursor goes as soon as its last row is read, so its columns are taken first.
        std::vector<ColumnInfo> columns;
        for (int c = 0; c < cursor_->ColumnCount(); ++c) {
            columns.push_back(cursor_->Column(c));
        }
        const bool hasRow = FetchRow();
        for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
            const auto& info = columns[static_cast<std::size_t>(c)];
            const Variant& first = hasRow ? rows_[0][static_cast<std::size_t>(c)] : NullValue();
            fields_.push_back(std::make_unique<Field>(*this, c, info.name,
                                                      FieldTypeOf(info.declaredType, first)));
        }
        if (hasRow) {
            for (auto& field : fields_) {
                auto& v = rows_[0][static_cast<std::size_t>(field->Index())];
                v = field->Convert(std::move(v));
            }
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
    rows_.clear();
    rows_.shrink_to_fit();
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
    const int n = cursor_->ColumnCount();
    std::vector<Variant> row;
    row.reserve(static_cast<std::size_t>(n));
    for (int c = 0; c < n; ++c) {
        Variant raw = cursor_->Value(c);
        row.push_back(fields_.empty()
                          ? std::move(raw)
                          : fields_[static_cast<std::size_t>(c)]->Convert(std::move(raw)));
    }
    rows_.push_back(std::move(row));
    return true;
}

void Query::FetchMore(int count) {
    for (int i = 0; i < count && FetchRow(); ++i) {
    }
}

void Query::CheckActive() const {
    if (!active_) {
        throw ComponentError("Cannot perform this operation on a closed dataset");
    }
}

void Query::First() {
    CheckActive();
    Post();
    current_ = 0;
    bof_ = true;
    eof_ = rows_.empty();
}

void Query::Next() {
    CheckActive();
    Post();
    if (eof_) {
        return;
    }
    if (current_ + 1 < static_cast<int>(rows_.size()) || FetchRow()) {
        ++current_;
        bof_ = false;
    } else {
        eof_ = true;
    }
}

void Query::Prior() {
    CheckActive();
    Post();
    if (bof_) {
        return;
    }
    if (current_ > 0) {
        --current_;
        eof_ = false;
    } else {
        bof_ = true;
    }
}

void Query::Last() {
    CheckActive();
    Post();
    while (FetchRow()) {
    }
    current_ = rows_.empty() ? 0 : static_cast<int>(rows_.size()) - 1;
    eof_ = true;
    bof_ = rows_.empty();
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
    while (FetchRow()) {
    }
    return static_cast<int>(rows_.size());
}

int Query::RecNo() const {
    return active_ && !rows_.empty() ? current_ + 1 : 0;
}

void Query::SetRecNo(int recNo) {
    CheckActive();
    Post();
    while (recNo > static_cast<int>(rows_.size()) && FetchRow()) {
    }
    if (recNo < 1 || recNo > static_cast<int>(rows_.size())) {
        throw ComponentError("Record number out of range: " + std::to_string(recNo));
    }
    current_ = recNo - 1;
    bof_ = eof_ = false;
}

Field& Query::Fields(int index) {
    CheckActive();
    if (index < 0 || index >= FieldCount()) {
        throw ComponentError("Field index out of range: " + std::to_string(index));
    }
    return *fields_[static_cast<std::size_t>(index)];
}

Field* Query::FindField(const std::string& name) {
    for (auto& f : fields_) {
        if (EqualsIgnoreCase(f->FieldName(), name)) {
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

const Variant& Query::ValueAt(int row, int column) const {
    return rows_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

const Variant& Query::CurrentValue(int column) const {
    CheckActive();
    if (editing_) {
        return editRow_.at(static_cast<std::size_t>(column));
    }
    if (rows_.empty()) {
        return NullValue();
    }
    return ValueAt(current_, column);
}

void Query::Edit() {
    CheckActive();
    if (rows_.empty()) {
        throw ComponentError("Cannot modify an empty dataset");
    }
    if (!editing_) {
        editRow_ = rows_[static_cast<std::size_t>(current_)];
        editing_ = true;
    }
}

void Query::SetEditValue(int column, Variant value) {
    if (!editing_) {
        throw ComponentError("Dataset not in edit mode");
    }
    editRow_.at(static_cast<std::size_t>(column)) = std::move(value);
}

void Query::Post() {
    if (editing_) {
        rows_[static_cast<std::size_t>(current_)] = std::move(editRow_);
        editRow_.clear();
        editing_ = false;
    }
}

void Query::Cancel() {
    editing_ = false;
    editRow_.clear();
}

}  // namespace db
