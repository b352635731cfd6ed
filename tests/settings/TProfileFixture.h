#pragma once
#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <memory>
#include <utility>
#include <vector>

#include "engine/UDictionary.h"
#include "settings/UCatalogue.h"
#include "settings/UProfile.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TRecordingUserInterface.h"

using TStoredTexts = std::vector<std::pair<const char *, const char *>>;

// An engine and a profiles file in a temporary folder; nothing touches the user's profile.
class ProfileTest : public testing::Test {
protected:
    QString ProfilesFile() const { return folder_.filePath(QStringLiteral("Tolvan8.conf")); }

    // Texts stored in a profile, as an earlier run or a hand edit left them.
    void Store(const QString &profile, const TStoredTexts &values) {
        TProfileStore store(ProfilesFile(), profile);
        for (const auto &[key, text] : values) {
            store.Write(QString::fromLatin1(key), QString::fromUtf8(text));
        }
        ASSERT_TRUE(store.Sync());
    }

    // Loads, into the given engine, the profile the program loads for this first argument.
    TProfile &Load(TDictionary &engine, const QString &argument = QString()) {
        profiles_.push_back(std::make_unique<TProfile>(engine, argument, ProfilesFile()));
        profiles_.back()->LoadSettings();
        return *profiles_.back();
    }
    TProfile &Load(const QString &argument = QString()) { return Load(engine_, argument); }

    // The stored text of a catalogue setting in force.
    static QString Value(TDictionary &engine, const QString &key) {
        for (const TCatalogueEntry &entry : SettingsCatalogue()) {
            if (entry.key == key) return entry.text(engine);
        }
        ADD_FAILURE() << "no setting " << key.toStdString();
        return {};
    }
    QString Value(const char *key) { return Value(engine_, QString::fromLatin1(key)); }

    // Every catalogue setting in force as "Key=text", in load order.
    static QStringList AllValues(TDictionary &engine) {
        QStringList values;
        for (const TCatalogueEntry &entry : SettingsCatalogue()) {
            values << entry.key + QLatin1Char('=') + entry.text(engine);
        }
        return values;
    }

    QTemporaryDir folder_;
    TRecordingUserInterface ui_;
    TDictionary engine_{ui_, QStringLiteral("/opt/tolvan")};
    std::vector<std::unique_ptr<TProfile>> profiles_;
};
