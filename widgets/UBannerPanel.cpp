/*
 * Shows the built-in banner page in a frameless text browser without scroll bars, and loads only
 * qrc resources.
 */
#include "widgets/UBannerPanel.h"

const QUrl TBannerPanel::Page(QStringLiteral("qrc:/banner/banner.htm"));

TBannerPanel::TBannerPanel(QWidget *parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("WebBrowser1"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // A clicked link is not followed inside the banner.
    setOpenLinks(false);
    setSource(Page);
}

QVariant TBannerPanel::loadResource(int type, const QUrl &name) {
    // An empty QVariant leaves any resource outside qrc unloaded.
    if (name.scheme() != QLatin1String("qrc")) return {};
    return QTextBrowser::loadResource(type, name);
}
