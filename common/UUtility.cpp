/*
 * Converts small integer sets to and from comma-separated text by testing each element from 0 to
 * 16 in turn.
 */
#include "common/UUtility.h"

#include <QStringList>

TSmallSet TextToSet(const QString &text) {
    // The commas at both ends let the first and last members match ",i,": "3,5" becomes ",3,5,".
    const QString bounded = QLatin1Char(',') + text + QLatin1Char(',');
    TSmallSet set = 0;
    for (int i = 0; i <= SmallSetMaxElement; ++i) {
        if (bounded.contains(QStringLiteral(",%1,").arg(i))) set = SetWith(set, i);
    }
    return set;
}

QString SetToText(TSmallSet set) {
    QStringList members;
    for (int i = 0; i <= SmallSetMaxElement; ++i) {
        if (SetContains(set, i)) members << QString::number(i);
    }
    return members.join(QLatin1Char(','));
}
