// The about box's link through the desktop's own launcher, on a virtual X display: Qt hands the page to
// xdg-open, which starts the https handler that this test makes the default, a recorder in place of a
// browser. A second run of this program, with no launcher or browser on PATH, checks the message that
// each failed click shows; it is a process of its own because Qt keeps the launcher it found first.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "common/ScriptedMessages.h"
#include "core/records/World.h"
#include "gui/help/frmAbout.h"
#include "gui/widgets/Screens.h"

namespace mk::test {
namespace {

// The folders of this run's desktop: the recorder, the XDG configuration and data, an empty PATH.
QTemporaryDir& Desktop() {
    static QTemporaryDir desktop;
    return desktop;
}
QString Opened() {
    return Desktop().filePath("opened.txt");
}

bool WriteFile(const QString& path, const QByteArray& text, bool executable = false) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        return false;
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return true;
}

// No desktop session, no browser variable, no session bus: xdg-open falls back to the XDG default
// applications, which live in this run's folders only.
void IsolateDesktop() {
    for (const char* name : {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION",
                             "KDE_FULL_SESSION", "KDE_SESSION_VERSION", "GNOME_DESKTOP_SESSION_ID",
                             "MATE_DESKTOP_SESSION_ID", "LXQT_SESSION_CONFIG", "DESKTOP", "XDG_MENU_PREFIX",
                             "BROWSER", "DEFAULT_BROWSER", "DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY"})
        qunsetenv(name);
    const QString root = Desktop().path();
    qputenv("XDG_CONFIG_HOME", (root + "/config").toUtf8());
    qputenv("XDG_CONFIG_DIRS", (root + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (root + "/data").toUtf8());
    qputenv("XDG_DATA_DIRS", (root + "/data").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (root + "/runtime").toUtf8());
    QDir().mkpath(root + "/runtime");
    QFile::setPermissions(root + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The recorder, the https default: it writes each address it is given on a line of its own.
bool MakeRecorderTheDefaultBrowser() {
    const QString root = Desktop().path();
    const QString recorder = root + "/bin/mk-url-recorder";
    return WriteFile(recorder, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + Opened().toUtf8() + "'\n", true) &&
           WriteFile(root + "/data/applications/mk-url-recorder.desktop",
                     "[Desktop Entry]\nType=Application\nName=URL recorder\nExec=" + recorder.toUtf8() +
                         " %u\nMimeType=x-scheme-handler/https;\nNoDisplay=true\n") &&
           WriteFile(root + "/config/mimeapps.list",
                     "[Default Applications]\nx-scheme-handler/https=mk-url-recorder.desktop\n");
}

QStringList OpenedLines() {
    QFile file(Opened());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

class AboutOnTheDesktop : public ::testing::Test {
  protected:
    void SetUp() override {
        Messages().clear();
        about = std::make_unique<frmAbout>(*world, screens);
        about->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(about.get()));
    }
    void clickWebsite() {
        QTest::mouseClick(about->findChild<QLabel*>("lblWebsite"), Qt::LeftButton, {}, QPoint(4, 4));
    }

    std::unique_ptr<World> world = std::make_unique<World>();
    Screens screens{*world};
    std::unique_ptr<frmAbout> about;
};

TEST_F(AboutOnTheDesktop, EachClickHandsThePageToTheDefaultBrowser) {
    ASSERT_TRUE(QFileInfo::exists("/usr/bin/xdg-open")) << "the desktop's launcher (xdg-utils) is missing";
    clickWebsite();
    clickWebsite();
    // The launcher runs on its own: wait for both hand-offs.
    EXPECT_TRUE(QTest::qWaitFor([] { return OpenedLines().size() >= 2; }, 20000));
    EXPECT_EQ(OpenedLines(), QStringList({ProjectWebPage, ProjectWebPage}));
    EXPECT_TRUE(Messages().shown.empty());
    EXPECT_TRUE(about->isVisible());
}

TEST_F(AboutOnTheDesktop, WithoutALauncherEachClickShowsOneMessage) {
    // Run by the test below, in a process whose PATH holds no launcher and no browser.
    if (qEnvironmentVariableIsEmpty("MK_WITHOUT_LAUNCHER"))
        GTEST_SKIP() << "runs in its own process";
    for (int click = 1; click <= 3; ++click) {
        clickWebsite();
        ASSERT_EQ(Messages().shown.size(), static_cast<std::size_t>(click));
        EXPECT_EQ(Messages().last().text, "Invalid URL address!");
        EXPECT_EQ(Messages().last().title, "Error!");
        EXPECT_EQ(Messages().last().icon, MsgIcon::Critical);
        EXPECT_TRUE(about->isVisible());
        EXPECT_TRUE(about->isEnabled());
    }
}

TEST(WithoutALauncher, ItsOwnProcessSeesOneMessagePerFailedClick) {
    if (!qEnvironmentVariableIsEmpty("MK_WITHOUT_LAUNCHER"))
        GTEST_SKIP() << "this is that process";
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString emptyPath = Desktop().filePath("empty-path");
    QDir().mkpath(emptyPath);
    environment.insert("PATH", emptyPath);
    environment.insert("MK_WITHOUT_LAUNCHER", "1");
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=AboutOnTheDesktop.WithoutALauncherEachClickShowsOneMessage"});
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0);
}

} // namespace
} // namespace mk::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    mk::test::IsolateDesktop();
    if (!mk::test::MakeRecorderTheDefaultBrowser()) {
        std::fprintf(stderr, "cannot set up the recorder in %s\n", qPrintable(mk::test::Desktop().path()));
        return 1;
    }
    QApplication app(argc, argv);
    mk::SetMessageHandler(&mk::test::Messages());
    return RUN_ALL_TESTS();
}
