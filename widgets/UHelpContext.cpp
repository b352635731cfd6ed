/*
 * Stores a help topic as a dynamic widget property and finds it by walking from a widget through
 * its parents, so a control without one inherits its parent's.
 */
#include "widgets/UHelpContext.h"

#include <QVariant>

namespace {

constexpr char HelpContextProperty[] = "helpContext";

}  // namespace

void SetHelpContext(QWidget *widget, int context) {
    widget->setProperty(HelpContextProperty, context);
}

int HelpContextOf(const QWidget *widget) {
    for (; widget; widget = widget->parentWidget()) {
        const QVariant context = widget->property(HelpContextProperty);
        if (context.isValid()) return context.toInt();
    }
    return 0;
}
