// Database component and the process-wide registry of components by name.
#include "database/core/Database.h"

#include <algorithm>

#include "database/core/DatabaseError.h"
#include "database/core/Query.h"
#include "text/AsciiCase.h"

namespace db {
namespace {

std::vector<Database*>& Registry() {
    static std::vector<Database*> registry;
    return registry;
}

}  // namespace

Database& FindDatabase(const std::string& name) {
    for (auto* d : Registry()) {
        if (text::AsciiEqualIgnoringCase(d->DatabaseName(), name)) {
            return *d;
        }
    }
    throw ComponentError("Database '" + name + "' not found");
}

Database::Database(std::string name, std::shared_ptr<Engine> engine)
    : name_(std::move(name)), engine_(std::move(engine)) {
    for (auto* d : Registry()) {
        if (text::AsciiEqualIgnoringCase(d->DatabaseName(), name_)) {
            throw ComponentError("Duplicate database name '" + name_ + "'");
        }
    }
    Registry().push_back(this);
}

Database::~Database() {
    Close();
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void Database::SetParams(ParameterList params) {
    if (Connected()) {
        throw ComponentError("Cannot change the parameters of a connected database");
    }
    params_ = std::move(params);
}

void Database::SetEngine(std::shared_ptr<Engine> engine) {
    if (Connected()) {
        throw ComponentError("Cannot change the engine of a connected database");
    }
    engine_ = std::move(engine);
}

void Database::Open() {
    if (Connected()) {
        return;
    }
    connection_ = engine_->Connect(params_);
    state_ = State::ConnectedByItself;
    if (AfterConnect) {
        AfterConnect(*this);
    }
}

void Database::CloseDataSets() {
    // Closing unregisters; work on a copy.
    const auto queries = openQueries_;
    for (auto* q : queries) {
        q->Close();
    }
}

void Database::Release() {
    CloseDataSets();
    connection_.reset();
}

void Database::Close() {
    const bool adopted = state_ == State::Adopted;
    Release();
    if (adopted) {
        state_ = State::Detached;
    } else if (state_ == State::ConnectedByItself) {
        state_ = State::NotConnected;
    }
}

void Database::AdoptHandle(void* nativeHandle) {
    Close();
    connection_ = engine_->Adopt(nativeHandle);
    state_ = State::Adopted;
}

void Database::Detach() {
    if (state_ == State::Adopted) {
        Release();
        state_ = State::Detached;
    }
}

void Database::ReleaseIdleStatements() {
    if (connection_) {
        connection_->ReleaseIdleStatements();
    }
}

void* Database::Handle() const {
    return connection_ ? connection_->NativeHandle() : nullptr;
}

Connection& Database::ConnectionForQuery() {
    Open();
    return *connection_;
}

void Database::Register(Query* query) {
    if (std::find(openQueries_.begin(), openQueries_.end(), query) == openQueries_.end()) {
        openQueries_.push_back(query);
    }
}

void Database::Unregister(Query* query) {
    openQueries_.erase(std::remove(openQueries_.begin(), openQueries_.end(), query),
                       openQueries_.end());
}

}  // namespace db
