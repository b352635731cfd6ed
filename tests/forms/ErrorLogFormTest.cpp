/*
 * Checks that the error log form drops lines added while hidden and shows verbatim those added
 * once it is visible.
 */
#include <gtest/gtest.h>

#include "forms/UErrorLog.h"

TEST(ErrorLogForm, KeepsLinesOnlyWhileVisible) {
    TErrorLogForm form;
    form.AddLine(QStringLiteral("dropped"));
    form.show();
    form.AddLine(QStringLiteral("near \"\"\": syntax error"));
    EXPECT_EQ(form.ErrorLogMemo().toPlainText(), QStringLiteral("near \"\"\": syntax error"));
}
