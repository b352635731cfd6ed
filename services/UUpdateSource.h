#pragma once
#include <QString>
#include <QUrl>

// Where releases are published: the folder URL that holds the control file, read from the
// group [Update], key Url, of the program's settings file (outside every profile). Only HTTPS
// and local file: URLs are taken.
QUrl ReadUpdateSource(const QString &settingsFile);

// Whether updates may travel over this URL. loopbackHttp admits plain HTTP to 127.0.0.1, for
// the tests' local server only.
bool IsAllowedUpdateUrl(const QUrl &url, bool loopbackHttp = false);
