#pragma once
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <utility>

// What a screen reader reads for a control: its accessible name and description.
struct TSpoken {
    QString name;
    QString description;
};

// The texts of the labels Qt relates a control to: each label whose buddy it is, then the title
// of the group box it sits in. A screen reader reads them all, in this order.
inline QString LabelTextOf(QAccessibleInterface &face) {
    QStringList texts;
    for (const auto &[label, relation] : face.relations(QAccessible::Label))
        texts << label->text(QAccessible::Name);
    return texts.join(QLatin1Char(' '));
}

inline TSpoken SpokenOf(QWidget &widget) {
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&widget);
    if (!face) return {};
    // On Linux Qt gives a combo box its current item for a name, whatever name it was given,
    // and names it through its labels alone.
    const QString name =
        qobject_cast<QComboBox *>(&widget) ? LabelTextOf(*face) : face->text(QAccessible::Name);
    return {name, face->text(QAccessible::Description)};
}

// A control a user works with, as opposed to a label, a frame or a layout's box. A label that
// opens its links is a control.
inline bool IsInteractive(const QWidget *widget) {
    if (auto *label = qobject_cast<const QLabel *>(widget)) return label->openExternalLinks();
    // A dock site keeps a tab bar without tabs in reserve, out of sight; Qt names a tab bar
    // after its current tab only.
    if (auto *tabs = qobject_cast<const QTabBar *>(widget)) return tabs->count() > 0;
    return qobject_cast<const QAbstractButton *>(widget) ||
           qobject_cast<const QComboBox *>(widget) || qobject_cast<const QLineEdit *>(widget) ||
           qobject_cast<const QAbstractSpinBox *>(widget) ||
           qobject_cast<const QAbstractItemView *>(widget) ||
           qobject_cast<const QTextEdit *>(widget) ||
           qobject_cast<const QPlainTextEdit *>(widget) ||
           qobject_cast<const QAbstractSlider *>(widget);
}

// The object names from the window down to the widget, so that a failure says where it is.
inline QString PathOf(const QWidget *widget) {
    QStringList names;
    for (const QWidget *w = widget; w && w != widget->window(); w = w->parentWidget()) {
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                : w->objectName());
    }
    return names.join(QLatin1Char('/'));
}

// The control a widget is part of: a combo box's or spin box's own line edit, a scroll area's
// scroll bars and a line edit's clear button belong to the control around them.
inline QWidget *ControlOf(QWidget *widget) {
    QWidget *control = widget;
    for (QWidget *w = widget->parentWidget(); w && w != widget->window(); w = w->parentWidget())
        if (IsInteractive(w)) control = w;
    return control;
}

// Whether the user meets the control in the window now.
inline bool IsShownControl(QWidget *widget, const QWidget &window) {
    return IsInteractive(widget) && widget->isVisible() && widget->window() == &window &&
           ControlOf(widget) == widget;
}

// Whether a screen reader reads the control on its own: a button inside another control (a line
// edit's clear button) is read by itself, though the keyboard reaches it through its control.
inline bool IsSpokenControl(QWidget *widget, const QWidget &window) {
    return IsShownControl(widget, window) || (qobject_cast<QAbstractButton *>(widget) &&
                                              widget->isVisible() && widget->window() == &window);
}

// The interactive controls a screen reader meets in the window now: each without a name, and
// each pair that sounds alike.
inline QStringList UnspokenControls(QWidget &window) {
    QStringList problems;
    QList<std::pair<QWidget *, TSpoken>> seen;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (!IsSpokenControl(widget, window)) continue;
        const TSpoken spoken = SpokenOf(*widget);
        if (spoken.name.trimmed().isEmpty()) {
            problems << PathOf(widget) + QStringLiteral(": no name");
            continue;
        }
        for (const auto &[other, otherSpoken] : seen) {
            if (otherSpoken.name == spoken.name && otherSpoken.description == spoken.description)
                problems << PathOf(other) + QStringLiteral(" and ") + PathOf(widget) +
                                QStringLiteral(": both \"") + spoken.name + QStringLiteral("\"");
        }
        seen.append({widget, spoken});
    }
    return problems;
}

// The controls Tab visits in the window, in order, starting from the first one in reading order
// (top to bottom, then left to right); each control once, however many of its parts take focus.
inline QList<QWidget *> TabChainOf(QWidget &window) {
    QList<QWidget *> chain;
    for (QWidget *w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
        if (!w->isVisible() || !w->isEnabled() || w->window() != &window || w->focusProxy() ||
            !(w->focusPolicy() & Qt::TabFocus))
            continue;
        QWidget *control = ControlOf(w);
        if (!chain.contains(control)) chain << control;
    }
    if (chain.isEmpty()) return chain;
    const auto topLeft = [&window](QWidget *w) { return w->mapTo(&window, QPoint(0, 0)); };
    qsizetype first = 0;
    for (qsizetype i = 1; i < chain.size(); ++i) {
        const QPoint a = topLeft(chain[i]), b = topLeft(chain[first]);
        if (a.y() < b.y() || (a.y() == b.y() && a.x() < b.x())) first = i;
    }
    std::rotate(chain.begin(), chain.begin() + first, chain.end());
    return chain;
}

// Each step of the Tab order that runs against the reading order: up to a control above the
// current one in its column, or left to one beside it in its row. Moving up to the top of the
// next column is reading order.
inline QStringList TabOrderFaults(QWidget &window) {
    QStringList faults;
    const QList<QWidget *> chain = TabChainOf(window);
    const auto rectOf = [&window](QWidget *w) {
        return QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
    };
    for (qsizetype i = 1; i < chain.size(); ++i) {
        const QRect from = rectOf(chain[i - 1]), to = rectOf(chain[i]);
        const bool sameColumn = to.left() <= from.right() && from.left() <= to.right();
        const bool sameRow = to.top() <= from.bottom() && from.top() <= to.bottom();
        if ((sameColumn && to.bottom() < from.top()) || (sameRow && to.right() < from.left()))
            faults << PathOf(chain[i - 1]) + QStringLiteral(" → ") + PathOf(chain[i]);
    }
    return faults;
}

// The shown controls that neither Tab nor a key of their own (a mnemonic or a shortcut) reaches.
inline QStringList KeyboardUnreachableControls(QWidget &window) {
    QStringList faults;
    const QList<QWidget *> chain = TabChainOf(window);
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (!IsShownControl(widget, window) || !widget->isEnabled() || chain.contains(widget))
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(widget);
            button && !button->shortcut().isEmpty())
            continue;
        faults << PathOf(widget);
    }
    return faults;
}
