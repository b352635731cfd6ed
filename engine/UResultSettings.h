#pragma once

// How lookups present what they find. Plain values: they take effect at the next lookup or
// the next node, so nothing is announced.
class TResultSettings {
public:
    // Nodes at level ExpandLevel - 1 or deeper never load children.
    int ExpandLevel() const { return expandLevel_; }
    void SetExpandLevel(int level) { expandLevel_ = level; }
    // Run the phrase lookup beside the term lookup.
    bool ShowPhrases() const { return showPhrases_; }
    void SetShowPhrases(bool on) { showPhrases_ = on; }
    bool ShowArticles() const { return showArticles_; }
    void SetShowArticles(bool on) { showArticles_ = on; }
    // Repaint the trees as every node arrives; off paints the first screenful, then the rest
    // when the worker ends.
    bool UpdateTree() const { return updateTree_; }
    void SetUpdateTree(bool on) { updateTree_ = on; }

private:
    int expandLevel_ = 8;
    bool showPhrases_ = true;
    bool showArticles_ = true;
    bool updateTree_ = true;
};
