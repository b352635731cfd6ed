/*
 * Gathers the open dictionary's properties report under a busy hold, joins its lines with newlines
 * and shows it in an information box. If the database throws while gathering, a warning with the
 * error's message is shown instead.
 */
#include "forms/UDatabasePropertiesBox.h"

#include "engine/UBusyHold.h"
#include "engine/UDatabaseError.h"
#include "engine/UDictionary.h"
#include "widgets/UMessageBox.h"

void ShowDatabaseProperties(QWidget *parent, TDictionary &engine) {
    const QString caption = QStringLiteral("Vlastnosti slovníkové databáze");
    QString report;
    try {
        const TBusyHold busy(engine.UserInterface());
        report = engine.PropertiesReport().join(QLatin1Char('\n'));
    } catch (const TDatabaseError &error) {
        ShowMessageBox(
            parent, QMessageBox::Warning, caption,
            QStringLiteral("Vlastnosti slovníku nelze zjistit: %1").arg(error.Message()));
        // The warning replaces the report, so no empty information box follows it.
        return;
    }
    ShowMessageBox(parent, QMessageBox::Information, caption, report);
}
