#pragma once
#include <QAbstractItemModel>
#include <functional>
#include <memory>

#include "engine/UBackgroundDisposal.h"
#include "engine/UData.h"
#include "engine/ULanguagePair.h"
#include "engine/UNodeRecord.h"
#include "engine/USettings.h"
#include "engine/UTranslationRows.h"

// Which of the two result trees: its children are read through that tree's cursors.
enum class TResultTreeKind { Term, Phrase };

// One result tree (the term tree or the phrase tree) as a Qt item model: top-level nodes are
// found terms or phrases, their children the translations and cross-references, loaded
// lazily down to ExpandLevel. Nodes hold only their records; texts are read by keyed seeks
// on the main connection when asked for. Whether a node is expanded is kept here, because
// its text depends on it: a view reports its expansions with SetExpanded and follows
// expansionChanged. Main thread only.
class TResultTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum TRole {
        TermIdRole = Qt::UserRole + 1,
        SideRole,
        CrossReferenceRole,
        SubjectFieldRole,
        TranslationIdRole,
        ArticleRole,
        CommentRole,
        ExpandedRole,
        // Picture: the subject field's (8 + field) on a collapsed child, else the flag
        // (the language identifier) of the node's side.
        ImageIndexRole,
    };

    TResultTreeModel(TResultTreeKind kind, TFData &data, const TLanguagePair &languages,
                     const TSettings &settings, QObject *parent = nullptr);
    ~TResultTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    TResultTreeKind Kind() const { return kind_; }
    // Adds a node under parent (a top-level node for an invalid parent) and returns it.
    QModelIndex AddResultNode(const QModelIndex &parent, const TNodeRecord &record);
    // Loads the node's children when its level allows and it has none yet, sorted; whether
    // the node may expand. readAhead: the node's rows already read by a worker, else they are
    // read here. Database errors propagate.
    bool EnsureChildren(const QModelIndex &node, const TTranslationRows *readAhead = nullptr);
    // The subject fields whose translations become children (the empty set: every field);
    // each lookup sets those it was asked for.
    void SetSelectedDicts(TSmallSet fields) { selectedDicts_ = fields; }
    // One child per Translation row of the term that belongs to its language and lies in the
    // selected subject fields, added in sorted order.
    void AddTranslationChildren(const QModelIndex &node, const TTranslationRows &rows);
    // Empties the tree.
    void Clear();
    // Removes the node with its children.
    void RemoveNode(const QModelIndex &node);
    // Gives a node the record of its changed pair; its children are read again, as its term
    // may be another now.
    void ReplaceNodeRecord(const QModelIndex &node, const TNodeRecord &record);

    // The display text: the term, "» " before a cross-reference, " |article" and, on a
    // collapsed child, " |comment". Database errors propagate.
    QString GetNodeText(const QModelIndex &node) const;
    TLanguageSide GetNodeSide(const QModelIndex &node) const;
    int GetNodeProfession(const QModelIndex &node) const;
    qint64 GetNodeTermId(const QModelIndex &node) const;
    // The node's record, or null for an invalid index.
    const TNodeRecord *NodeRecord(const QModelIndex &node) const;
    int Level(const QModelIndex &node) const;

    bool IsExpanded(const QModelIndex &node) const;
    // Expanding loads the children first and succeeds only when the node then has some.
    bool SetExpanded(const QModelIndex &node, bool expanded);
    // Expands every node that already has children; nothing new is loaded.
    void ExpandAllNodes();
    void CollapseAllNodes();

signals:
    // Children were added by AddTranslationChildren (the tree's translation lines).
    void translationLinesAdded(int count);
    void expansionChanged(const QModelIndex &node, bool expanded);

private:
    struct TNode;

    TNode *NodeOf(const QModelIndex &index) const;
    QModelIndex IndexOf(const TNode &node) const;
    int LevelOf(const TNode &node) const;
    // A folded translation shows its subject field's picture; every other row its language's.
    bool ShowsSubjectField(const TNode &node) const;
    QString TextOf(const TNode &node) const;
    // The display text of a node whose term reads termText.
    QString DisplayText(const TNodeRecord &record, const QString &termText, int level,
                        bool expanded) const;
    // Order of siblings by their display texts: cross-references first, then by the collation
    // of the language of side a.
    int CompareTexts(const QString &textA, TLanguageSide sideA, const QString &textB) const;
    TTranslationReader MainConnectionReader();
    bool MayLoadChildren(const TNode &node) const;
    void ForEachNode(TNode &node, const std::function<void(TNode &)> &visit);

    TResultTreeKind kind_;
    TFData &data_;
    const TLanguagePair &languages_;
    const TSettings &settings_;
    TSmallSet selectedDicts_ = 0;
    std::unique_ptr<TNode> root_;
    bool expandAllGuard_ = false;
    // Rows are being inserted, removed or reset: loading children now would nest a change
    // in the one under way.
    bool changing_ = false;
    // Last, so that it ends before the nodes: cleared trees are freed there.
    TBackgroundDisposal disposal_;
};
