#include "bench/RawBench.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QHash>
#include <functional>

#include "bench/TBenchNames.h"
#include "engine/UDatabase.h"
#include "engine/URecordStore.h"
#include "engine/USchema.h"
#include "engine/UTermTrigrams.h"

namespace {

// Sorts after the letters of every language, so the range holds every term with the prefix.
const QChar Ya(0x044F);

TConnection &OpenReadOnly(TConnection &connection, const QString &path) {
    connection.Open(DatabaseUri(path, TOpenMode::ReadOnly));
    return connection;
}

// Which term index a range query walks.
enum class TRange { Lang1, Lang2, Lang2NoAccents };

QString RangeSql(TRange range) {
    switch (range) {
        case TRange::Lang1:
            return QStringLiteral("SELECT Term, ID FROM Term1 WHERE (Term >= ?1) AND (Term <= ?2)");
        case TRange::Lang2:
            return QStringLiteral("SELECT Term, ID FROM Term2 WHERE Term >= ?1 AND Term <= ?2");
        case TRange::Lang2NoAccents:
            return QStringLiteral(
                "SELECT Term, ID FROM Term2 WHERE Term COLLATE NOACCENTS >= ?1 "
                "AND Term COLLATE NOACCENTS <= ?2");
    }
    return {};
}

// The indexed range of the terms that begin with a prefix; in the index of the NOACCENTS
// collation, accents ignored.
template <TRange Range = TRange::Lang1>
class TRangeQuery {
public:
    TRangeQuery(TConnection &connection, const QString &prefix)
        : prefix_(prefix), range_(connection.Handle(), RangeSql(Range)) {}

    TStatement &Start() {
        range_.Reset();
        range_.Bind(1, prefix_);
        range_.Bind(2, prefix_ + Ya);
        return range_;
    }

private:
    QString prefix_;
    TStatement range_;
};

// What a lookup does for each term it finds, done the plainest way: the subject-field seek,
// then the children with each child's text.
class TPlainTree {
public:
    TPlainTree(TConnection &connection, bool second)
        : foreignReference_(second ? 1 : 2),
          filter_(connection.Handle(),
                  second ? QStringLiteral(
                               "SELECT Reference, Profession FROM Translation WHERE Term2 = ?1")
                         : QStringLiteral(
                               "SELECT Reference, Profession FROM Translation WHERE Term1 = ?1")),
          children_(connection.Handle(),
                    second ? QStringLiteral("SELECT ID, Reference, Term1, Profession, Article1, "
                                            "Comment FROM Translation WHERE Term2 = ?1")
                           : QStringLiteral("SELECT ID, Reference, Term2, Profession, Article2, "
                                            "Comment FROM Translation WHERE Term1 = ?1")),
          own_(connection.Handle(), second
                                        ? QStringLiteral("SELECT Term FROM Term2 WHERE ID = ?1")
                                        : QStringLiteral("SELECT Term FROM Term1 WHERE ID = ?1")),
          other_(connection.Handle(),
                 second ? QStringLiteral("SELECT Term FROM Term1 WHERE ID = ?1")
                        : QStringLiteral("SELECT Term FROM Term2 WHERE ID = ?1")) {}

    void Start() { terms_ = nodes_ = 0; }
    // The term's node and its children, when it has a pair of its own language.
    void AddTerm(qint64 id) {
        filter_.Reset();
        filter_.Bind(1, id);
        bool passes = false;
        while (!passes && filter_.Step()) passes = filter_.Int(0) != foreignReference_;
        if (!passes) return;
        ++terms_;
        children_.Reset();
        children_.Bind(1, id);
        while (children_.Step()) {
            const qint64 reference = children_.Int(1);
            if (reference == foreignReference_) continue;
            TStatement &text = reference == 0 ? other_ : own_;
            text.Reset();
            text.Bind(1, children_.Int(2));
            if (text.Step()) benchmark::DoNotOptimize(text.Text(0));
            benchmark::DoNotOptimize(children_.Int(3));
            benchmark::DoNotOptimize(children_.Text(4));
            benchmark::DoNotOptimize(children_.Text(5));
            ++nodes_;
        }
    }
    void Count(benchmark::State &state) const {
        state.counters["terms"] = static_cast<double>(terms_);
        state.counters["nodes"] = static_cast<double>(terms_ + nodes_);
    }

private:
    // A cross-reference of the other language.
    qint64 foreignReference_;
    TStatement filter_;
    TStatement children_;
    TStatement own_;
    TStatement other_;
    qint64 terms_ = 0;
    qint64 nodes_ = 0;
};

// The scan of the term table for every "+" piece of a pattern, unordered.
class TLikeScan {
public:
    TLikeScan(TConnection &connection, const QString &pattern)
        : pieces_(pattern.split(QLatin1Char('+'))), scan_(connection.Handle(), Sql(pieces_)) {}

    TStatement &Start() {
        scan_.Reset();
        for (int i = 0; i < pieces_.size(); ++i) {
            scan_.Bind(i + 1, QLatin1Char('%') + pieces_[i] + QLatin1Char('%'));
        }
        return scan_;
    }

private:
    static QString Sql(const QStringList &pieces) {
        QString sql = QStringLiteral("SELECT Term, ID FROM Term1 WHERE ");
        for (int i = 0; i < pieces.size(); ++i) {
            if (i > 0) sql += QStringLiteral(" AND ");
            sql += QStringLiteral("Term LIKE ?%1").arg(i + 1);
        }
        return sql;
    }

    QStringList pieces_;
    TStatement scan_;
};

// The phrases of a word: the keyword join on the word's term.
class TKeywordJoin {
public:
    TKeywordJoin(TConnection &connection, const QString &word)
        : join_(connection.Handle(),
                QStringLiteral("SELECT Keyword1.Term, Keyword1.Keyword FROM Keyword1 "
                               "INNER JOIN Term1 ON Keyword1.Term = Term1.ID "
                               "WHERE Keyword1.Keyword = ?1 ORDER BY Term1.Term")),
          keyword_(TRecordStore(connection).FindTerm(TTermTable::Term1, word)) {}

    TStatement &Start() {
        join_.Reset();
        join_.Bind(1, keyword_);
        return join_;
    }

private:
    TStatement join_;
    qint64 keyword_;
};

// The raw query alone: steps through every row a query (TRangeQuery, TLikeScan, TKeywordJoin)
// of the argument returns, reading each with read.
template <class TQuery>
void CountRows(benchmark::State &state, const QString &path, const QString &argument,
               const std::function<void(TStatement &)> &read) {
    TConnection connection;
    TQuery query(OpenReadOnly(connection, path), argument);
    qint64 rows = 0;
    Bench::RunWarm(state, [&] {
        TStatement &statement = query.Start();
        rows = 0;
        while (statement.Step()) {
            read(statement);
            ++rows;
        }
    });
    state.counters["rows"] = static_cast<double>(rows);
}

// The tree of a query's terms the plainest way: a node for every term the query returns, its ID
// in idColumn, its text, read as a lookup reads it, in textColumn (none when -1); second: the
// terms are of the second language.
template <class TQuery>
void BuildPlainTree(benchmark::State &state, const QString &path, const QString &argument,
                    int idColumn, int textColumn, bool second = false) {
    TConnection connection;
    TQuery query(OpenReadOnly(connection, path), argument);
    TPlainTree tree(connection, second);
    Bench::RunWarm(state, [&] {
        tree.Start();
        TStatement &rows = query.Start();
        while (rows.Step()) {
            if (textColumn >= 0) benchmark::DoNotOptimize(rows.Text(textColumn));
            tree.AddTerm(rows.Int(idColumn));
        }
    });
    tree.Count(state);
}

// Every row once, in the import's order, with the terms' IDs kept in memory.
qint64 BulkInsert(TConnection &source, TConnection &target) {
    QHash<QString, qint64> term1Ids;
    QHash<QString, qint64> term2Ids;
    TStatement rows(source.Handle(),
                    QStringLiteral("SELECT Word1, Word2, Comment, Article1, Article2, Key1, Key2, "
                                   "Profession FROM Professional "
                                   "ORDER BY Profession, Word1, Word2, Comment DESC"));
    TStatement insert1(target.Handle(), QStringLiteral("INSERT INTO Term1 (Term) VALUES (?1)"));
    TStatement insert2(target.Handle(), QStringLiteral("INSERT INTO Term2 (Term) VALUES (?1)"));
    TStatement pair(target.Handle(),
                    QStringLiteral("INSERT OR IGNORE INTO Translation (Term1, Term2, Comment, "
                                   "Article1, Article2, Key1, Key2, Profession, Modified) "
                                   "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 1)"));
    // The trigram index is part of the schema, so the plainest insert keeps it too.
    const auto idOf = [&target](QHash<QString, qint64> &ids, TStatement &insert, TTermTable table,
                                const QString &text) {
        auto found = ids.constFind(text);
        if (found != ids.constEnd()) return *found;
        insert.Reset();
        insert.Bind(1, text);
        insert.Run();
        const qint64 id = target.LastInsertId();
        TermTrigrams::AddTerm(target, table, id, text);
        return ids[text] = id;
    };
    TTransaction transaction(target);
    qint64 count = 0;
    while (rows.Step()) {
        pair.Reset();
        pair.Bind(1, idOf(term1Ids, insert1, TTermTable::Term1, rows.Text(0)));
        pair.Bind(2, idOf(term2Ids, insert2, TTermTable::Term2, rows.Text(1)));
        for (int column = 2; column < 7; ++column) pair.Bind(column + 1, rows.Text(column));
        pair.Bind(8, rows.Int(7));
        pair.Run();
        ++count;
    }
    transaction.Commit();
    return count;
}

void BulkInsertBenchmark(benchmark::State &state, const QString &sourcePath) {
    const QString target = QDir(BenchData::Folder()).filePath(QStringLiteral("bulk-insert.tvd"));
    qint64 rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(target);
        CreateDictionaryFile(target, TNewDictionary{});
        TConnection source;
        OpenReadOnly(source, sourcePath);
        TConnection connection;
        connection.Open(DatabaseUri(target, TOpenMode::ReadWrite));
        connection.Execute(QStringLiteral("PRAGMA journal_mode = WAL"));
        state.ResumeTiming();
        rows = BulkInsert(source, connection);
    }
    QFile::remove(target);
    state.counters["rows"] = static_cast<double>(rows);
}

}  // namespace

void RegisterRawBenchmarks(const TBenchDictionary &dictionary) {
    const QString path = dictionary.path;
    // "plain" is what the standard lookup does, done the plainest way: the range, then every
    // term's node; "plain2" and "plain-accents" the same from the second language, accents
    // counted (the text typed with them) and ignored, both named by the text without them;
    // "plain-pattern" and "plain-phrase" for the other two lookups.
    for (const QString &prefix : dictionary.prefixes) {
        Bench::Quick(Bench::Name("range", dictionary.label, prefix), [=](benchmark::State &state) {
            CountRows<TRangeQuery<>>(state, path, prefix, [](TStatement &row) {
                benchmark::DoNotOptimize(row.Text(0));
                benchmark::DoNotOptimize(row.Int(1));
            });
        });
        Bench::Quick(Bench::Name("plain", dictionary.label, prefix), [=](benchmark::State &state) {
            BuildPlainTree<TRangeQuery<>>(state, path, prefix, 1, 0);
        });
    }
    for (const auto &[plain, accented] : dictionary.accentPrefixes) {
        Bench::Quick(Bench::Name("plain2", dictionary.label, plain), [=](benchmark::State &state) {
            BuildPlainTree<TRangeQuery<TRange::Lang2>>(state, path, accented, 1, 0, true);
        });
        Bench::Quick(
            Bench::Name("plain-accents", dictionary.label, plain), [=](benchmark::State &state) {
                BuildPlainTree<TRangeQuery<TRange::Lang2NoAccents>>(state, path, plain, 1, 0, true);
            });
    }
    for (const QString &pattern : dictionary.patterns) {
        Bench::Quick(Bench::Name("like", dictionary.label, pattern), [=](benchmark::State &state) {
            CountRows<TLikeScan>(state, path, pattern,
                                 [](TStatement &row) { benchmark::DoNotOptimize(row.Text(0)); });
        });
        Bench::Quick(Bench::Name("plain-pattern", dictionary.label, pattern),
                     [=](benchmark::State &state) {
                         BuildPlainTree<TLikeScan>(state, path, pattern, 1, 0);
                     });
    }
    const QString word = dictionary.phraseWord;
    Bench::Quick(Bench::Name("join", dictionary.label, word), [=](benchmark::State &state) {
        CountRows<TKeywordJoin>(state, path, word,
                                [](TStatement &row) { benchmark::DoNotOptimize(row.Int(0)); });
    });
    Bench::Quick(Bench::Name("plain-phrase", dictionary.label, word), [=](benchmark::State &state) {
        BuildPlainTree<TKeywordJoin>(state, path, word, 0, -1);
    });
}

void RegisterBulkInsertBenchmark(const QString &label, const QString &sourcePath) {
    Bench::Once(Bench::Name("bulk-insert", label),
                [=](benchmark::State &state) { BulkInsertBenchmark(state, sourcePath); });
}
