// The About window from the Miscellaneous menu in both languages, its licence link and the
// licence window, and the start-up splash of the editor. Writes PNGs of each for a visual check.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QtTest>

#include "GuiTestSupport.h"
#include "gui/about/AboutUnit.h"
#include "gui/about/LicenseUnit.h"
#include "gui/about/SplashUnit.h"
#include "gui/editor/MainMenuActions.h"
#include "model/DiagramDisplay.h"

using namespace kt7;

// Qt Test runs each private slot as a test. The _data slot fills the rows that QFETCH and QTEST
// read in the slot of the same name.
class AboutWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void MenuOpensTheAboutWindowInTheLanguage_data();
    void MenuOpensTheAboutWindowInTheLanguage();
    void LinkOpensTheLicenceTexts();
    void SplashComesAndGoesAtStartUp();
    void WritesScreenshots();
};

namespace {

// Screenshots go into a screenshots folder beside the test executable. mkpath also returns success
// when the folder already exists.
QString ShotPath(const QString& name) {
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("screenshots");
    QDir().mkpath(folder);
    return QDir(folder).filePath(name);
}

// These texts are copied out of the About dialog while the runner holds it, so they can be checked
// after it closes.
struct SeenAbout {
    QString title, program, copyright, qt, link;
};

}  // namespace

void AboutWindowTest::MenuOpensTheAboutWindowInTheLanguage_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("copyright");
    QTest::addColumn<QString>("link");
    QTest::newRow("English") << true << "About"
                             << QString::fromUtf8("Copyright © 2026 ZEVO. All rights reserved.")
                             << "Licences of the libraries used";
    QTest::newRow("Turkish") << false << QString::fromUtf8("Hakkında")
                             << QString::fromUtf8("Telif Hakkı © 2026 ZEVO. Tüm hakları saklıdır.")
                             << QString::fromUtf8("Kullanılan kütüphanelerin lisansları");
}

void AboutWindowTest::MenuOpensTheAboutWindowInTheLanguage() {
    QFETCH(bool, english);
    std::vector<SeenAbout> seen;
    test::DialogScript dialogs;
    EditorServices services = dialogs.Services();
    // Each dialog opened through the table-window service reaches this runner instead of being
    // run. It records what an About form shows and returns 0 without waiting for input.
    const DialogRunner run = [&](QDialog& dialog) {
        if (auto* about = qobject_cast<TAboutForm*>(&dialog))
            seen.push_back({about->windowTitle(), about->ProgramLabel->text(), about->CopyrightLabel->text(),
                            about->QtVersionLabel->text(), about->LicenseLink->text()});
        return 0;
    };
    // Only the table-window service is replaced, so the About menu item ends up in this runner.
    services.tableWindow = [run](WindowId id) { return BuiltInTableWindow(id, run); };
    TMainForm form(services);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The language is switched from the menu before the About window opens, so its texts are in
    // that language.
    form.Action(english ? MenuId::English : MenuId::Turkish)->trigger();

    QAction* about = form.Action(MenuOf(WindowId::About));
    QAction* calculator = form.Action(MenuOf(WindowId::Calculator));
    QVERIFY(about->isEnabled());
    QVERIFY(calculator->isEnabled());
    about->trigger();
    // One trigger must hand exactly one About form to the runner.
    QCOMPARE(seen.size(), size_t(1));
    QTEST(seen[0].title, "title");
    QCOMPARE(seen[0].program, QString::fromUtf8(EditionTitle(kBrandEdition)));
    QTEST(seen[0].copyright, "copyright");
    // The Qt line must name both the version built against (QT_VERSION_STR) and the one running
    // (qVersion()), which can differ.
    QVERIFY2(seen[0].qt.contains(QT_VERSION_STR) && seen[0].qt.contains(qVersion()), qPrintable(seen[0].qt));
    // The link label only has to contain the caption, which is chosen from the row's tag.
    QVERIFY(seen[0].link.contains(QTest::currentDataTag() == QByteArray("English")
                                      ? "Licences of the libraries used"
                                      : QString::fromUtf8("Kullanılan kütüphanelerin lisansları")));
}

void AboutWindowTest::LinkOpensTheLicenceTexts() {
    QStringList opened;
    QString readme;
    // The runner records the object name of every dialog the link opens and the plain text of a
    // licence form.
    const DialogRunner run = [&](QDialog& dialog) {
        opened << dialog.objectName();
        if (auto* licenses = qobject_cast<TLicenseForm*>(&dialog)) readme = licenses->Browser->toPlainText();
        return 0;
    };
    // The About form is built directly with the runner, without a main window.
    TAboutForm about(1, Language::English, run);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // A click on the link's first word.
    QTest::mouseClick(about.LicenseLink, Qt::LeftButton, {}, QPoint(8, about.LicenseLink->height() / 2));
    // The click must open exactly one dialog, the licence form.
    QCOMPARE(opened, QStringList{"LicenseForm"});
    QVERIFY2(readme.contains("Qt 6") && readme.contains("Graphviz"), qPrintable(readme));

    // Every licence the list links to is built into the program and opens as text.
    TLicenseForm licenses(Language::Turkish);
    QCOMPARE(licenses.windowTitle(), QString::fromUtf8("Kullanılan kütüphanelerin lisansları"));
    // The licence list is read from the program's Qt resources, where the licence texts are built
    // in.
    QFile list(":/licenses/README.md");
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QString markdown = QString::fromUtf8(list.readAll());
    // The pattern captures the target of each Markdown link, the text between "](" and ")".
    const QRegularExpression linkPattern("\\]\\(([^)]+)\\)");
    int links = 0;
    for (const QRegularExpressionMatch& match : linkPattern.globalMatch(markdown)) {
        const QString target = match.captured(1);
        // Each target must exist as a resource beside the list and must render text that contains
        // "License" in any case.
        QVERIFY2(QFile::exists(":/licenses/" + target), qPrintable(target));
        licenses.Browser->setSource(QUrl("qrc:/licenses/" + target));
        QVERIFY2(licenses.Browser->toPlainText().contains("License", Qt::CaseInsensitive),
                 qPrintable(target));
        ++links;
    }
    // The list holds five links, so adding or removing a licence changes this count.
    QCOMPARE(links, 5);
}

void AboutWindowTest::SplashComesAndGoesAtStartUp() {
    // Only a visible top-level widget named SplashForm counts as the splash being shown.
    const auto splashShown = [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == "SplashForm" && widget->isVisible()) return true;
        return false;
    };
    {
        // Scripted runs start without it.
        test::DialogScript dialogs;
        // Without startupSplash, no SplashForm widget exists once start-up is finished, hidden or
        // not.
        TMainForm form(dialogs.Services());
        form.show();
        QTRY_VERIFY_WITH_TIMEOUT(form.StartupFinished(), 10000);
        for (QWidget* widget : QApplication::topLevelWidgets()) QVERIFY(widget->objectName() != "SplashForm");
    }
    test::DialogScript dialogs;
    EditorServices services = dialogs.Services();
    // With startupSplash set, the splash must appear within ten seconds. It must be hidden by the
    // time StartupFinished reports true.
    services.startupSplash = true;
    TMainForm form(services);
    form.show();
    QTRY_VERIFY_WITH_TIMEOUT(splashShown(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(form.StartupFinished(), 10000);
    QVERIFY(!splashShown());
}

void AboutWindowTest::WritesScreenshots() {
    for (const Language language : {Language::English, Language::Turkish}) {
        const QString suffix = language == Language::English ? "en" : "tr";
        TAboutForm about(kBrandEdition, language, [](QDialog&) { return 0; });
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // Each About window has to fit on a 1366 by 768 screen.
        QVERIFY(about.width() <= 1366 && about.height() <= 768);
        QVERIFY(about.grab().save(ShotPath("About_" + suffix + ".png")));
        TLicenseForm licenses(language);
        licenses.show();
        QVERIFY(QTest::qWaitForWindowExposed(&licenses));
        QVERIFY(licenses.grab().save(ShotPath("Licenses_" + suffix + ".png")));
    }
    // A splash picture is saved for each of the editions 1, 2 and 3.
    for (const int edition : {1, 2, 3}) {
        TSplashForm splash(edition);
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QVERIFY(splash.grab().save(ShotPath(QString("Splash_edition%1.png").arg(edition))));
    }
    // The About form for edition 2 is also saved, in English only.
    TAboutForm partner(2, Language::English, [](QDialog&) { return 0; });
    partner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&partner));
    QVERIFY(partner.grab().save(ShotPath("About_edition2_en.png")));
}

// QTEST_MAIN creates the QApplication and runs every slot. The moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(AboutWindowTest)
#include "AboutWindowTest.moc"
