/*
 * GoogleTest prints QString, QRect and QUrl through these overloads in failure messages.
 */
#pragma once
#include <QRect>
#include <QString>
#include <QUrl>
#include <ostream>

// Lets GoogleTest print Qt texts readably in failure messages.
inline void PrintTo(const QString &text, std::ostream *os) {
    *os << '"' << text.toStdString() << '"';
}

// A rect at 10,20 sized 100 by 30 prints as QRect(10, 20, 100x30).
inline void PrintTo(const QRect &rect, std::ostream *os) {
    *os << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << "x" << rect.height()
        << ")";
}

inline void PrintTo(const QUrl &url, std::ostream *os) {
    *os << '<' << url.toString().toStdString() << '>';
}
