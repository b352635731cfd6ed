#pragma once
#include <QByteArray>
#include <QObject>
#include <QRect>
#include <QString>

#include "common/UUtility.h"

// Where the user dictionary window opens until it has been moved.
inline constexpr QRect DefaultUserWindowPlacement{0, 0, 420, 300};

// The main window's behaviour towards the desktop, its bars and layout, and the placement of
// the user dictionary window. Values with a visible effect are announced; the window does the
// painting.
class TWindowSettings : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The application title and the first part of the window caption.
    const QString &ApplicationName() const { return applicationName_; }
    void SetApplicationName(const QString &name) {
        applicationName_ = name;
        emit applicationNameChanged(name);
    }
    bool AlwaysOnTop() const { return alwaysOnTop_; }
    void SetAlwaysOnTop(bool on) {
        alwaysOnTop_ = on;
        emit alwaysOnTopChanged(on);
    }
    bool MinimizeOnDeactivate() const { return minimizeOnDeactivate_; }
    void SetMinimizeOnDeactivate(bool on) {
        minimizeOnDeactivate_ = on;
        emit minimizeOnDeactivateChanged(on);
    }
    bool CheckForUpdates() const { return checkForUpdates_; }
    void SetCheckForUpdates(bool on) {
        checkForUpdates_ = on;
        emit checkForUpdatesChanged(on);
    }
    // Hides the advertisement panel.
    bool SuppressAdds() const { return suppressAdds_; }
    void SetSuppressAdds(bool on) {
        suppressAdds_ = on;
        emit suppressAddsChanged(on);
    }
    // Bar flags kept for the profile only: nothing is shown or hidden because of them.
    TSmallSet ShowToolbars() const { return showToolbars_; }
    void SetShowToolbars(TSmallSet bars) { showToolbars_ = bars; }
    // Width of the search box chosen in the settings dialog; 0 until the dialog is applied.
    int EditTermWidth() const { return editTermWidth_; }
    void SetEditTermWidth(int width) { editTermWidth_ = width; }
    const QRect &UserWindowPlacement() const { return userWindowPlacement_; }
    void SetUserWindowPlacement(const QRect &placement) { userWindowPlacement_ = placement; }
    // The docking layout in the window's own format; empty keeps the designed layout.
    const QByteArray &PanelLayout() const { return panelLayout_; }
    void SetPanelLayout(const QByteArray &layout) { panelLayout_ = layout; }

    // Asks the windows to put their current layout and placement here before they are saved.
    void RequestWindowState() { emit windowStateRequested(); }

signals:
    void applicationNameChanged(const QString &name);
    void alwaysOnTopChanged(bool on);
    void minimizeOnDeactivateChanged(bool on);
    void checkForUpdatesChanged(bool on);
    void suppressAddsChanged(bool on);
    void windowStateRequested();

private:
    QString applicationName_ = QStringLiteral("Tolvan 2009");
    bool alwaysOnTop_ = false;
    bool minimizeOnDeactivate_ = false;
    bool checkForUpdates_ = true;
    bool suppressAdds_ = false;
    TSmallSet showToolbars_ = 0xFFFFU & ~(1U << 6);  // bars 0..15 except 6
    int editTermWidth_ = 0;
    QRect userWindowPlacement_ = DefaultUserWindowPlacement;
    QByteArray panelLayout_;
};
