#include <gmock/gmock.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <functional>

#include "services/UWebUpdate.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TUpdateSite.h"

using testing::ElementsAre;
using testing::IsEmpty;
using TResult = TUpdateCheck::TResult;

namespace {

QByteArray Contents(const QString &path) {
    QFile file(path);
    // An unreadable file gives "(missing)", so a failed comparison shows that text instead of an
    // empty value.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

int Mode(const QString &path) {
    struct stat status {};
    // Masks the permission bits together with set-uid, set-gid and sticky, and gives -1 when stat
    // fails.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : -1;
}

class WebUpdate : public testing::Test {
protected:
    // The running release is whole: "current" still names it and its program is unchanged.
    void ExpectOldReleaseIntact() {
        EXPECT_EQ(site.CurrentTarget(), site.root + QStringLiteral("/releases/8.1.0.0"));
        EXPECT_THAT(site.Releases(), ElementsAre(QStringLiteral("8.1.0.0")));
        EXPECT_EQ(Contents(site.root + QStringLiteral("/current/tolvan")), "old program");
        // The staging folder must be gone even after a failed install.
        EXPECT_FALSE(QFileInfo::exists(site.staging));
    }

    TUpdateSite site;
};

}  // namespace

TEST_F(WebUpdate, OffersNothingWhenTheSignedReleaseIsNotNewer) {
    // A release with the same version as the running one must not count as newer.
    site.Publish(QStringLiteral("8.1.0.0"), SmallRelease());
    TWebUpdate update(site.Config());
    EXPECT_EQ(TUpdateSite::CheckNow(update).result, TResult::NoUpdate);
}

TEST_F(WebUpdate, InstallsANewerReleaseAndSwitchesCurrentToIt) {
    // Runs the same install once from an HTTP source and once from a file source, each on a fresh
    // site.
    for (const bool file : {false, true}) {
        SCOPED_TRACE(file ? "file:" : "http:");
        TUpdateSite fresh;
        fresh.Publish(QStringLiteral("8.2.0.0"), SmallRelease(), QStringLiteral("Nová slova."));
        TWebUpdate update(fresh.Config(file));
        const TUpdateCheck check = TUpdateSite::CheckNow(update);
        ASSERT_EQ(check.result, TResult::Newer) << check.detail.toStdString();
        EXPECT_EQ(check.manifest.whatsNew, QStringLiteral("Nová slova."));

        QSignalSpy started(&update, &TWebUpdate::fileStarted);
        EXPECT_EQ(TUpdateSite::InstallNow(update, check.manifest), QString());
        // fileStarted fires once per release file. SmallRelease has two, and the second one is
        // help/index.html.
        ASSERT_EQ(started.size(), 2);
        EXPECT_EQ(started.at(1).at(0).toString(), QStringLiteral("help/index.html"));
        EXPECT_EQ(fresh.CurrentTarget(), fresh.root + QStringLiteral("/releases/8.2.0.0"));
        EXPECT_EQ(Contents(fresh.root + QStringLiteral("/current/tolvan")), "new program");
        // Modes follow the manifest: 0755 for the program and 0644 for the help page.
        EXPECT_EQ(Mode(fresh.ReleaseFile(QStringLiteral("8.2.0.0"), QStringLiteral("tolvan"))),
                  0755);
        EXPECT_EQ(
            Mode(fresh.ReleaseFile(QStringLiteral("8.2.0.0"), QStringLiteral("help/index.html"))),
            0644);
        // The previous release stays for a rollback.
        EXPECT_THAT(fresh.Releases(),
                    ElementsAre(QStringLiteral("8.1.0.0"), QStringLiteral("8.2.0.0")));
        EXPECT_FALSE(QFileInfo::exists(fresh.staging));
    }
}

// Installing 8.3 here keeps 8.3 as new, 8.2 as previous and 8.1 as running, and removes 8.0.
TEST_F(WebUpdate, KeepsOnlyTheNewThePreviousAndTheRunningRelease) {
    // Running 8.1, already switched to 8.2 without a restart, an old 8.0 left over.
    QDir().mkpath(site.root + QStringLiteral("/releases/8.0.0.0"));
    QDir().mkpath(site.root + QStringLiteral("/releases/8.2.0.0"));
    QFile::remove(site.root + QStringLiteral("/current"));
    QFile::link(QStringLiteral("releases/8.2.0.0"), site.root + QStringLiteral("/current"));
    site.Publish(QStringLiteral("8.3.0.0"), SmallRelease());
    TWebUpdate update(site.Config());
    const TUpdateCheck check = TUpdateSite::CheckNow(update);
    ASSERT_EQ(check.result, TResult::Newer);
    EXPECT_EQ(TUpdateSite::InstallNow(update, check.manifest), QString());
    EXPECT_THAT(site.Releases(), ElementsAre(QStringLiteral("8.1.0.0"), QStringLiteral("8.2.0.0"),
                                             QStringLiteral("8.3.0.0")));
    EXPECT_EQ(site.CurrentTarget(), site.root + QStringLiteral("/releases/8.3.0.0"));
}

TEST_F(WebUpdate, AFolderLeftWithTheSameVersionIsReplacedWhole) {
    // The stale subfolder must vanish, which shows the release folder is written anew rather than
    // merged.
    QDir().mkpath(site.root + QStringLiteral("/releases/8.2.0.0/stale"));
    site.Publish(QStringLiteral("8.2.0.0"), SmallRelease());
    TWebUpdate update(site.Config());
    const TUpdateCheck check = TUpdateSite::CheckNow(update);
    ASSERT_EQ(check.result, TResult::Newer);
    EXPECT_EQ(TUpdateSite::InstallNow(update, check.manifest), QString());
    EXPECT_FALSE(
        QFileInfo::exists(site.ReleaseFile(QStringLiteral("8.2.0.0"), QStringLiteral("stale"))));
    EXPECT_EQ(Contents(site.root + QStringLiteral("/current/tolvan")), "new program");
    EXPECT_THAT(site.Releases(), ElementsAre(QStringLiteral("8.1.0.0"), QStringLiteral("8.2.0.0")));
}

TEST_F(WebUpdate, RefusesWhatIsNotExactlyTheSignedReleaseAndInstallsNothing) {
    const QByteArray good = TUpdateSite::ControlFile(QStringLiteral("8.2.0.0"), SmallRelease());
    const struct {
        const char *name;
        std::function<void(TUpdateSite &)> publish;
        // The result CheckNow must give. The check reads only the signed control file, so files
        // changed on the server pass it and must fail later at install.
        TResult check;
    } cases[] = {
        {"a file differs from its digest",
         [](TUpdateSite &s) {
             s.Publish(QStringLiteral("8.2.0.0"), SmallRelease());
             s.Put(QStringLiteral("8.2.0.0/tolvan"), "evil program");
         },
         TResult::Newer},
        {"a file is longer than listed",
         [](TUpdateSite &s) {
             s.Publish(QStringLiteral("8.2.0.0"), SmallRelease());
             // 100000 bytes, far more than the size listed for the help page.
             s.Put(QStringLiteral("8.2.0.0/help/index.html"), QByteArray(100000, 'x'));
         },
         TResult::Newer},
        {"the control file was changed after signing",
         [&good](TUpdateSite &s) {
             s.Publish(QStringLiteral("8.2.0.0"), SmallRelease());
             QByteArray tampered = good;
             tampered.replace("Opravy chyb.", "Opravy chyb!");
             s.Put(QStringLiteral("update.json"), tampered);
         },
         TResult::Refused},
        {"signed by another key",
         [&good](TUpdateSite &s) {
             s.Publish(QStringLiteral("8.2.0.0"), SmallRelease());
             // Puts a signature made by another key next to the untouched control file, so only
             // the key differs.
             s.Put(QStringLiteral("update.json.sig"), TUpdateSite::SignWithAnotherKey(good));
         },
         TResult::Refused},
        {"the signature is missing",
         [&good](TUpdateSite &s) {
             s.Publish(QStringLiteral("8.2.0.0"), SmallRelease());
             s.Put(QStringLiteral("update.json.sig"), QByteArray());
         },
         TResult::Refused},
        {"an older release",
         [](TUpdateSite &s) { s.Publish(QStringLiteral("8.0.0.0"), SmallRelease()); },
         TResult::NoUpdate},
        {"a path leaves the release folder",
         [](TUpdateSite &s) {
             QList<TReleaseFile> files = SmallRelease();
             files.append({QStringLiteral("../../escaped"), "x", QStringLiteral("0644")});
             s.Publish(QStringLiteral("8.2.0.0"), files);
         },
         TResult::Refused},
        {"a dictionary would be replaced",
         [](TUpdateSite &s) {
             QList<TReleaseFile> files = SmallRelease();
             files.append({QStringLiteral("anglicko-cesky.tvd"), "x", QStringLiteral("0644")});
             s.Publish(QStringLiteral("8.2.0.0"), files);
         },
         TResult::Refused},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TUpdateSite fresh;
        c.publish(fresh);
        TWebUpdate update(fresh.Config());
        const TUpdateCheck check = TUpdateSite::CheckNow(update);
        EXPECT_EQ(check.result, c.check) << check.detail.toStdString();
        // Install what the check let through, as a caller that ignored the outcome would.
        if (!check.manifest.files.isEmpty()) {
            // Any manifest the check let through must still fail at install, leaving every check
            // below true.
            EXPECT_NE(TUpdateSite::InstallNow(update, check.manifest), QString());
        }
        EXPECT_EQ(fresh.CurrentTarget(), fresh.root + QStringLiteral("/releases/8.1.0.0"));
        EXPECT_THAT(fresh.Releases(), ElementsAre(QStringLiteral("8.1.0.0")));
        EXPECT_EQ(Contents(fresh.root + QStringLiteral("/current/tolvan")), "old program");
        // The file named by "../../escaped" must exist neither in the site folder nor in the
        // install root.
        EXPECT_FALSE(QFileInfo::exists(fresh.dir.filePath(QStringLiteral("escaped"))));
        EXPECT_FALSE(QFileInfo::exists(fresh.root + QStringLiteral("/escaped")));
        EXPECT_FALSE(QFileInfo::exists(fresh.staging));
    }
}

TEST_F(WebUpdate, ADownloadCutInTheMiddleInstallsNothing) {
    site.Publish(QStringLiteral("8.2.0.0"), SmallRelease(QByteArray(200000, 'p')));
    // The server stops after 100000 of the 200000 program bytes, so that download ends short.
    site.server.CutAfter(QStringLiteral("/site/8.2.0.0/tolvan"), 100000);
    TWebUpdate update(site.Config());
    const TUpdateCheck check = TUpdateSite::CheckNow(update);
    ASSERT_EQ(check.result, TResult::Newer);
    EXPECT_NE(TUpdateSite::InstallNow(update, check.manifest), QString());
    ExpectOldReleaseIntact();
}

TEST_F(WebUpdate, AnUnreachableOrMissingSourceFailsTheCheck) {
    // Three sources must fail the check: a server that has been closed, an empty URL, and the
    // fixture's plain HTTP source once loopbackHttp is off.
    TUpdateConfig unreachable = site.Config();
    unreachable.source = site.server.Url(QStringLiteral("/site/"));
    site.server.close();
    TUpdateConfig none = site.Config();
    none.source = QUrl();
    TUpdateConfig plainHttp = site.Config();
    plainHttp.loopbackHttp = false;
    for (const TUpdateConfig &config : {unreachable, none, plainHttp}) {
        TWebUpdate update(config);
        EXPECT_EQ(TUpdateSite::CheckNow(update).result, TResult::Failed)
            << config.source.toString().toStdString();
    }
}

TEST_F(WebUpdate, AnInstallOverAnUnfinishedSwitchKeepsCurrent) {
    // "current" is a real folder here, as a hand-made install would leave it: the switch
    // fails and the new release goes again.
    QFile::remove(site.root + QStringLiteral("/current"));
    QDir().mkpath(site.root + QStringLiteral("/current/keep"));
    site.Publish(QStringLiteral("8.2.0.0"), SmallRelease());
    TWebUpdate update(site.Config());
    const TUpdateCheck check = TUpdateSite::CheckNow(update);
    ASSERT_EQ(check.result, TResult::Newer);
    EXPECT_NE(TUpdateSite::InstallNow(update, check.manifest), QString());
    // current stays a real folder with its contents, and no folder for the new release is kept.
    EXPECT_TRUE(QFileInfo(site.root + QStringLiteral("/current/keep")).isDir());
    EXPECT_THAT(site.Releases(), ElementsAre(QStringLiteral("8.1.0.0")));
}
