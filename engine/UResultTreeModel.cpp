/*
 * Presents one result tree as a Qt item model. Each node is owned by its parent's children vector
 * and keeps a back pointer and its row, and an index's internal pointer is the node. Top-level
 * nodes come from AddResultNode. Children come lazily through fetchMore or EnsureChildren: the
 * term's Translation rows are filtered by subject field, sorted by display text and inserted in
 * one batch. Texts are read by seeking a term cursor on each request. The flag changing_ stops
 * loads while rows change, and expandAllGuard_ stops loads during ExpandAllNodes.
 */
#include "engine/UResultTreeModel.h"

#include <algorithm>
#include <vector>

#include "engine/UCollation.h"
#include "engine/ULanguages.h"
#include "engine/UTermFilter.h"

// A tree node; row is what IndexOf passes to createIndex, and parent is null only for the root.
struct TResultTreeModel::TNode {
    TNodeRecord record;
    TNode *parent = nullptr;
    int row = 0;
    bool expanded = false;
    // Children were asked for; a node that got none then shows no expander.
    bool loadTried = false;
    std::vector<std::unique_ptr<TNode>> children;
};

namespace {

// Holds a flag on for its lifetime.
class TFlagScope {
public:
    // Sets the flag until the scope ends, even when an exception leaves it, and then sets it to
    // false rather than to its earlier value.
    explicit TFlagScope(bool &flag) : flag_(flag) { flag_ = true; }
    ~TFlagScope() { flag_ = false; }

private:
    bool &flag_;
};

// Put before a cross-reference's text. CompareTexts recognises cross-references by this prefix.
const QString CrossReferenceMark = QStringLiteral("\u00BB");
const QString Separator = QStringLiteral(" |");

// Subject-field pictures follow the eight flags in the image list.
constexpr int SubjectFieldPictureBase = 8;

}  // namespace

// root_ is an empty node that stands for the invalid index and is never shown.
TResultTreeModel::TResultTreeModel(TResultTreeKind kind, TFData &data,
                                   const TLanguagePair &languages, const TSettings &settings,
                                   QObject *parent)
    : QAbstractItemModel(parent),
      kind_(kind),
      data_(data),
      languages_(languages),
      settings_(settings),
      root_(std::make_unique<TNode>()) {}

TResultTreeModel::~TResultTreeModel() = default;

// The root is never reached through an index: an invalid index gives null here.
TResultTreeModel::TNode *TResultTreeModel::NodeOf(const QModelIndex &index) const {
    return index.isValid() ? static_cast<TNode *>(index.internalPointer()) : nullptr;
}

// The root maps back to the invalid index; every other node to its stored row in column 0.
QModelIndex TResultTreeModel::IndexOf(const TNode &node) const {
    if (&node == root_.get()) return {};
    return createIndex(node.row, 0, const_cast<TNode *>(&node));
}

QModelIndex TResultTreeModel::index(int row, int column, const QModelIndex &parent) const {
    const TNode *node = parent.isValid() ? NodeOf(parent) : root_.get();
    // Only column 0 exists; a row out of range gives an invalid index.
    if (column != 0 || row < 0 || row >= static_cast<int>(node->children.size())) return {};
    return createIndex(row, 0, node->children[static_cast<size_t>(row)].get());
}

QModelIndex TResultTreeModel::parent(const QModelIndex &child) const {
    const TNode *node = NodeOf(child);
    // Top-level nodes have the invalid index as parent.
    if (node == nullptr || node->parent == root_.get()) return {};
    return IndexOf(*node->parent);
}

int TResultTreeModel::rowCount(const QModelIndex &parent) const {
    // Only column 0 has children.
    if (parent.column() > 0) return 0;
    const TNode *node = parent.isValid() ? NodeOf(parent) : root_.get();
    return static_cast<int>(node->children.size());
}

int TResultTreeModel::columnCount(const QModelIndex &) const {
    return 1;
}

QVariant TResultTreeModel::data(const QModelIndex &index, int role) const {
    const TNode *node = NodeOf(index);
    if (node == nullptr) return {};
    const TNodeRecord &record = node->record;
    switch (role) {
        case Qt::DisplayRole:
            try {
                // The term text is read from the database on every paint.
                return TextOf(*node);
            } catch (const std::exception &) {
                // A view asks while painting; a text that cannot be read shows empty.
                return QString();
            }
        case TermIdRole:
            return record.termId;
        case SideRole:
            return static_cast<int>(record.side);
        case CrossReferenceRole:
            return record.crossReference;
        case SubjectFieldRole:
            return record.subjectField;
        case TranslationIdRole:
            return record.translationId;
        case ArticleRole:
            return record.article;
        case CommentRole:
            return record.comment;
        case ExpandedRole:
            return node->expanded;
        case ImageIndexRole:
            // A collapsed child of field 3 gets picture 11; other rows get their side's language
            // identifier.
            if (ShowsSubjectField(*node)) return SubjectFieldPictureBase + record.subjectField;
            return languages_.LangId(record.side);
        case Qt::AccessibleDescriptionRole:
            // What the row's picture shows, for those who cannot see it.
            if (ShowsSubjectField(*node)) return Languages::SubjectFieldName(record.subjectField);
            return Languages::Name(languages_.LangId(record.side));
        default:
            return {};
    }
}

bool TResultTreeModel::MayLoadChildren(const TNode &node) const {
    // Top-level nodes are level 0. With ExpandLevel 8, nodes of levels 0 to 6 may load children
    // and level 7 may not.
    return LevelOf(node) < settings_.Results().ExpandLevel() - 1;
}

bool TResultTreeModel::hasChildren(const QModelIndex &parent) const {
    const TNode *node = parent.isValid() ? NodeOf(parent) : root_.get();
    if (!node->children.empty()) return true;
    // A node not yet loaded shows an expander while its level allows, so a view offers it before
    // anything is read. The root reports children only when it has some.
    return parent.isValid() && !node->loadTried && MayLoadChildren(*node);
}

bool TResultTreeModel::canFetchMore(const QModelIndex &parent) const {
    const TNode *node = NodeOf(parent);
    // False for the root (NodeOf gives null), during expand-all and while rows are changing, so a
    // view reacting to an insertion cannot start a nested insertion.
    return node != nullptr && node->children.empty() && !node->loadTried && !expandAllGuard_ &&
           !changing_ && MayLoadChildren(*node);
}

void TResultTreeModel::fetchMore(const QModelIndex &parent) {
    if (changing_) return;
    try {
        EnsureChildren(parent);
    } catch (const std::exception &) {
        // The view cannot be told; the node stays a leaf.
    }
}

// Appends the node as the parent's last child.
QModelIndex TResultTreeModel::AddResultNode(const QModelIndex &parent, const TNodeRecord &record) {
    TNode *parentNode = parent.isValid() ? NodeOf(parent) : root_.get();
    const int row = static_cast<int>(parentNode->children.size());
    auto node = std::make_unique<TNode>();
    node->record = record;
    node->parent = parentNode;
    node->row = row;
    {
        // Views may ask canFetchMore inside beginInsertRows; changing_ makes them refuse.
        const TFlagScope change(changing_);
        beginInsertRows(parent, row, row);
        parentNode->children.push_back(std::move(node));
        endInsertRows();
    }
    return index(row, 0, parent);
}

// True when the node has or may have children, also after a load that found none; false when its
// level forbids it, or during expand-all for a node without children.
bool TResultTreeModel::EnsureChildren(const QModelIndex &index, const TTranslationRows *readAhead) {
    TNode *node = NodeOf(index);
    if (node == nullptr || !MayLoadChildren(*node)) return false;
    if (!node->children.empty()) return true;
    if (expandAllGuard_) return false;
    // Set before reading, so a read that throws is not tried again and the node stays a leaf.
    node->loadTried = true;
    if (readAhead != nullptr) {
        AddTranslationChildren(index, *readAhead);
    } else {
        AddTranslationChildren(index,
                               MainConnectionReader().Read(node->record.termId, node->record.side));
    }
    return true;
}

// The term tree reads through the term cursors, the phrase tree through the phrase cursors.
TTranslationReader TResultTreeModel::MainConnectionReader() {
    if (kind_ == TResultTreeKind::Term) {
        return {data_.TermTranslat1DataSet(), data_.TermTranslat2DataSet()};
    }
    return {data_.PhraseTranslat1DataSet(), data_.PhraseTranslat2DataSet()};
}

void TResultTreeModel::AddTranslationChildren(const QModelIndex &index,
                                              const TTranslationRows &rows) {
    TNode *parent = NodeOf(index);
    if (parent == nullptr) return;
    // Children get their text as collapsed nodes of this level, the text they first show, and are
    // sorted by it.
    const int level = LevelOf(*parent) + 1;

    // Sorted before they are added: a view then sees the children once, in their order.
    struct TChild {
        std::unique_ptr<TNode> node;
        QString text;
    };
    std::vector<TChild> children;
    for (const TTranslationRow &row : rows) {
        if (!TermFilter::IsFieldSelected(selectedDicts_, row.child.subjectField)) continue;
        auto child = std::make_unique<TNode>();
        child->record = row.child;
        child->parent = parent;
        QString text = DisplayText(child->record, row.leadsTo, level, false);
        children.push_back({std::move(child), std::move(text)});
    }
    // Nothing passed the filter: no rows and no signal. loadTried is already set, so the expander
    // disappears.
    if (children.empty()) return;
    // Stable: siblings with equal texts keep the order of their rows.
    std::stable_sort(children.begin(), children.end(), [&](const TChild &a, const TChild &b) {
        return CompareTexts(a.text, a.node->record.side, b.text) < 0;
    });

    // With no children yet and 3 new ones, rows 0 to 2 are announced.
    const int first = static_cast<int>(parent->children.size());
    const int last = first + static_cast<int>(children.size()) - 1;
    {
        const TFlagScope change(changing_);
        beginInsertRows(index, first, last);
        for (TChild &child : children) {
            child.node->row = static_cast<int>(parent->children.size());
            parent->children.push_back(std::move(child.node));
        }
        endInsertRows();
    }
    // Sent after endInsertRows, so receivers see the rows in place.
    emit translationLinesAdded(static_cast<int>(children.size()));
}

// Swaps the children out inside the reset, so views drop every index before the nodes go.
void TResultTreeModel::Clear() {
    auto cleared = std::make_shared<std::vector<std::unique_ptr<TNode>>>();
    {
        const TFlagScope change(changing_);
        beginResetModel();
        cleared->swap(root_->children);
        endResetModel();
    }
    // Freeing tens of thousands of nodes would delay the next lookup's first node.
    if (!cleared->empty()) disposal_.Dispose(std::move(cleared));
}

void TResultTreeModel::RemoveNode(const QModelIndex &node) {
    TNode *removed = NodeOf(node);
    // Freeing the node through its unique_ptr frees its whole subtree as well.
    if (!node.isValid() || removed == nullptr) return;
    const TFlagScope change(changing_);
    beginRemoveRows(node.parent(), node.row(), node.row());
    auto &siblings = removed->parent->children;
    siblings.erase(siblings.begin() + node.row());
    endRemoveRows();
}

void TResultTreeModel::ReplaceNodeRecord(const QModelIndex &node, const TNodeRecord &record) {
    TNode *replaced = NodeOf(node);
    if (!node.isValid() || replaced == nullptr) return;
    // Old children belong to the old term, so they are removed before the record changes.
    if (!replaced->children.empty()) {
        const TFlagScope change(changing_);
        beginRemoveRows(node, 0, static_cast<int>(replaced->children.size()) - 1);
        replaced->children.clear();
        endRemoveRows();
    }
    replaced->record = record;
    // Lets the children be read again for the new term. An expanded node reloads them at once; a
    // collapsed one loads them when fetched.
    replaced->loadTried = false;
    if (replaced->expanded) EnsureChildren(node);
    emit dataChanged(node, node);
}

int TResultTreeModel::LevelOf(const TNode &node) const {
    int level = -1;
    // Counts the steps up to the root: a top-level node is 0, its child 1.
    for (const TNode *n = &node; n != root_.get() && n != nullptr; n = n->parent) ++level;
    return level;
}

bool TResultTreeModel::ShowsSubjectField(const TNode &node) const {
    // Only a collapsed child, level 1 or deeper, shows its subject field; top-level nodes and
    // expanded children show their language.
    return LevelOf(node) >= 1 && !node.expanded;
}

int TResultTreeModel::Level(const QModelIndex &node) const {
    const TNode *n = NodeOf(node);
    return n != nullptr ? LevelOf(*n) : -1;
}

QString TResultTreeModel::TextOf(const TNode &node) const {
    const TNodeRecord &record = node.record;
    // Term 0 or no connection gives empty text without touching the database.
    if (record.termId == 0 || !data_.IsConnected()) return {};
    TTableCursor &terms =
        record.side == TLanguageSide::Lang2 ? data_.Term2Recordset() : data_.Term1Recordset();
    QString text;
    {
        // The guard is held only around the seek and the read.
        const TEndReadGuard end(terms);
        if (terms.Seek(record.termId)) text = terms.Text(QStringLiteral("Term"));
    }
    return DisplayText(record, text, LevelOf(node), node.expanded);
}

QString TResultTreeModel::DisplayText(const TNodeRecord &record, const QString &termText, int level,
                                      bool expanded) const {
    // Term "run", article "v", comment "sport", articles shown: level 0 gives "run |v", a
    // collapsed child "run |v |sport", an expanded child "run". A cross-reference adds "» " before
    // all of them.
    QString text = termText;
    if (record.crossReference) text = CrossReferenceMark + QLatin1Char(' ') + text;
    const bool showArticle = settings_.Results().ShowArticles() && !record.article.isEmpty();
    if (level == 0) return showArticle ? text + Separator + record.article : text;
    if (expanded) return text;
    if (showArticle) text += Separator + record.article;
    if (!record.comment.isEmpty()) text += Separator + record.comment;
    return text;
}

QString TResultTreeModel::GetNodeText(const QModelIndex &node) const {
    const TNode *n = NodeOf(node);
    return n != nullptr ? TextOf(*n) : QString();
}

const TNodeRecord *TResultTreeModel::NodeRecord(const QModelIndex &node) const {
    const TNode *n = NodeOf(node);
    return n != nullptr ? &n->record : nullptr;
}

TLanguageSide TResultTreeModel::GetNodeSide(const QModelIndex &node) const {
    const TNodeRecord *record = NodeRecord(node);
    // An invalid index gives Lang1, subject field 1 and term 0.
    return record != nullptr ? record->side : TLanguageSide::Lang1;
}

int TResultTreeModel::GetNodeProfession(const QModelIndex &node) const {
    const TNodeRecord *record = NodeRecord(node);
    return record != nullptr ? record->subjectField : 1;
}

qint64 TResultTreeModel::GetNodeTermId(const QModelIndex &node) const {
    const TNodeRecord *record = NodeRecord(node);
    return record != nullptr ? record->termId : 0;
}

bool TResultTreeModel::IsExpanded(const QModelIndex &node) const {
    const TNode *n = NodeOf(node);
    return n != nullptr && n->expanded;
}

bool TResultTreeModel::SetExpanded(const QModelIndex &index, bool expanded) {
    TNode *node = NodeOf(index);
    if (node == nullptr) return false;
    // Expanding fails when the node may not load children, or when loading found none. Collapsing
    // a valid node always succeeds.
    if (expanded && (!EnsureChildren(index) || node->children.empty())) return false;
    // Both signals go out only on a real change, since the picture and text depend on it.
    if (node->expanded != expanded) {
        node->expanded = expanded;
        emit dataChanged(index, index);
        emit expansionChanged(index, expanded);
    }
    return true;
}

// Pre-order over the descendants; the node itself is not visited.
void TResultTreeModel::ForEachNode(TNode &node, const std::function<void(TNode &)> &visit) {
    for (const auto &child : node.children) {
        visit(*child);
        ForEachNode(*child, visit);
    }
}

void TResultTreeModel::ExpandAllNodes() {
    // With the guard on, EnsureChildren returns false for a node without children, so nothing is
    // read; nodes that have children still return true first.
    const TFlagScope guard(expandAllGuard_);
    ForEachNode(*root_, [this](TNode &node) {
        if (!node.children.empty()) SetExpanded(IndexOf(node), true);
    });
}

void TResultTreeModel::CollapseAllNodes() {
    // Leaves are passed too; SetExpanded then changes nothing and sends nothing.
    ForEachNode(*root_, [this](TNode &node) { SetExpanded(IndexOf(node), false); });
}

int TResultTreeModel::CompareTexts(const QString &textA, TLanguageSide sideA,
                                   const QString &textB) const {
    const bool referenceA = textA.startsWith(CrossReferenceMark);
    const bool referenceB = textB.startsWith(CrossReferenceMark);
    // A cross-reference comes before any plain text, whatever the language.
    if (referenceA != referenceB) return referenceA ? -1 : 1;
    // Both texts are collated by the locale of side a's language.
    return CompareInLanguage(Languages::LocaleId(languages_.LangId(sideA)), textA, textB);
}
