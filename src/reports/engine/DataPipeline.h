// The rows a report prints: walked once from first to last, each field read as the text the
// report shows. QueryPipeline serves a Query (a forward-only one is opened anew for each walk);
// a report without a pipeline prints its detail once.
#pragma once

#include <optional>
#include <string>

namespace db {
class Query;
}

namespace reports {

class DataPipeline {
  public:
    virtual ~DataPipeline() = default;
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual bool Eof() const = 0;
    // The field's text at the current row; `displayFormat` overrides the field's own.
    virtual std::string Text(const std::string& field, const std::string& displayFormat) = 0;
    // The field's number at the current row, for totals; nothing when it is Null.
    virtual std::optional<double> Number(const std::string& field) = 0;
};

class QueryPipeline : public DataPipeline {
  public:
    explicit QueryPipeline(db::Query& query) : query_(query) {}
    void First() override;
    void Next() override;
    bool Eof() const override;
    std::string Text(const std::string& field, const std::string& displayFormat) override;
    std::optional<double> Number(const std::string& field) override;

  private:
    db::Query& query_;
};

}  // namespace reports
