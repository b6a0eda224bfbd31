// The message dialog: layout by text length, captions by kind/buttons/language, default button,
// results for buttons, Tab and Enter and the close control, modal to the main window, and core
// rules showing through GuiDialogs.
#include <QApplication>
#include <QWindow>
#include <QtTest>

#include "GuiTestSupport.h"
#include "lang/Messages.h"

using namespace kt7;

class LadderMessageTest : public QObject {
    Q_OBJECT
  private slots:
    void ShortTextOkOnly();
    void LongTextWrapsAndGrows();
    // QtTest pairs each _data slot with the slot of the same name and runs that slot once per row
    // added here.
    void CaptionsAndTitles_data();
    void CaptionsAndTitles();
    void EnterPressesTheFocusedButton_data();
    void EnterPressesTheFocusedButton();
    void CloseControlAnswersSecond();
    void ModalToTheMainWindow();
    void CoreRulesShowThroughGuiDialogs();
};

namespace {
// Serves as the language source passed to GuiDialogs, so every dialog built from it gets English
// captions.
Language English() {
    return Language::English;
}
}  // namespace

void LadderMessageTest::ShortTextOkOnly() {
    TLadderInformationForm form;
    form.Prepare("Short text", MessageKind::Information, kButtonOk, kDefaultFirst, Language::English);
    const int labelWidth = form.MessageLabel->width();
    // A short text stays under the 400-pixel cap, so the label keeps its natural one-line width.
    QVERIFY(labelWidth < 400);
    QCOMPARE(form.MessageLabel->pos(), QPoint(60, 10));
    // Asserts the window is at least label plus 80 wide; the next line pins it to exactly that,
    // e.g. a 70-pixel label gives a 150-pixel window.
    QCOMPARE(form.width(), std::max(labelWidth + 80, form.width()));
    QCOMPARE(form.width(), labelWidth + 80);
    QVERIFY(form.OKButton->isVisibleTo(&form));
    QVERIFY(!form.NoButton->isVisibleTo(&form));
    // The only button is centred; the window is the 40-pixel minimum label height plus buttons.
    QCOMPARE(form.OKButton->x(), (form.width() - form.OKButton->width()) / 2);
    // The button row starts 20 pixels below the 40-pixel minimum label height.
    QCOMPARE(form.OKButton->y(), 40 + 20);
    QCOMPARE(form.height(), 40 + form.OKButton->height() + 65);
    QVERIFY(form.InformationImage->isVisibleTo(&form));
    QVERIFY(!form.WarningImage->isVisibleTo(&form) && !form.ErrorImage->isVisibleTo(&form));
    QCOMPARE(form.InformationImage->pos(), QPoint(10, 10));
}

void LadderMessageTest::LongTextWrapsAndGrows() {
    TLadderInformationForm form;
    // Eighty repetitions of a five-character word make 400 characters, far wider than the cap,
    // forcing the label to clamp and wrap.
    const QString text = QString("word ").repeated(80);
    form.Prepare(text, MessageKind::Warning, kButtonYes | kButtonNo, kDefaultSecond, Language::English);
    QCOMPARE(form.MessageLabel->width(), 400);
    QVERIFY(form.MessageLabel->wordWrap());
    const int h = form.MessageLabel->height();
    QVERIFY(h > 40);
    // The clamped 400-pixel label plus the fixed 80 gives 480, so the centre used below is 240.
    QCOMPARE(form.width(), 480);
    QCOMPARE(form.height(), h + form.OKButton->height() + 65);
    // Two buttons around the centre, 10 pixels apart.
    QCOMPARE(form.OKButton->x() + form.OKButton->width(), 240 - 5);
    QCOMPARE(form.NoButton->x(), 240 + 5);
    QCOMPARE(form.NoButton->y(), h + 20);
}

void LadderMessageTest::CaptionsAndTitles_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("icon");
    // Kind and language are plain ints: rows use 0, 1 and 2 for warning, error and information,
    // and any nonzero language selects Turkish.
    QTest::newRow("warning yes/no en") << 0 << (kButtonYes | kButtonNo) << 0 << "Warning"
                                       << "Yes"
                                       << "No" << true;
    QTest::newRow("error ok tr") << 1 << kButtonOk << 1 << "Hata"
                                 << "Tamam"
                                 << "" << true;
    QTest::newRow("info ok/cancel tr") << 2 << (kButtonOk | kButtonCancel) << 1 << "Bilgi"
                                       << "Tamam"
                                       << "İptal" << true;
    // With all four flags set, the first button takes the Yes caption rather than OK, and the
    // second takes Cancel rather than No.
    QTest::newRow("yes wins over ok, cancel over no")
        << 0 << (kButtonOk | kButtonYes | kButtonNo | kButtonCancel) << 0 << "Warning"
        << "Yes"
        << "Cancel" << true;
    // A kind outside the known values still yields a title ("Error") but shows no icon.
    QTest::newRow("unknown kind") << 7 << kButtonOk << 0 << "Error"
                                  << "OK"
                                  << "" << false;
}

void LadderMessageTest::CaptionsAndTitles() {
    QFETCH(int, kind);
    QFETCH(int, buttons);
    QFETCH(int, language);
    TLadderInformationForm form;
    form.Prepare("Text", static_cast<MessageKind>(kind), buttons, kDefaultFirst,
                 language ? Language::Turkish : Language::English);
    QTEST(form.windowTitle(), "title");
    QTEST(form.OKButton->text(), "first");
    QFETCH(QString, second);
    // An empty expected second caption means the second button must be hidden.
    QCOMPARE(form.NoButton->isVisibleTo(&form), !second.isEmpty());
    if (!second.isEmpty()) QCOMPARE(form.NoButton->text(), second);
    const bool anyIcon = form.WarningImage->isVisibleTo(&form) || form.ErrorImage->isVisibleTo(&form) ||
                         form.InformationImage->isVisibleTo(&form);
    QTEST(anyIcon, "icon");
}

void LadderMessageTest::EnterPressesTheFocusedButton_data() {
    QTest::addColumn<int>("selector");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("result");
    // Even selectors default to the first button and odd ones to the second, which is what the
    // selector % 2 check relies on.
    QTest::newRow("0: first") << 0 << 0 << kResultFirst;
    QTest::newRow("1: second") << 1 << 0 << kResultSecond;
    QTest::newRow("2: first") << 2 << 0 << kResultFirst;
    QTest::newRow("3: second") << 3 << 0 << kResultSecond;
    QTest::newRow("first default, Tab to second") << 0 << 1 << kResultSecond;
    QTest::newRow("second default, Tab to first") << 1 << 1 << kResultFirst;
    // With only two buttons, two Tabs wrap focus back to the default first button.
    QTest::newRow("Tab round to the first") << 0 << 2 << kResultFirst;
}

void LadderMessageTest::EnterPressesTheFocusedButton() {
    QFETCH(int, selector);
    QFETCH(int, tabs);
    QWidget* focusedAtOpening = nullptr;
    GuiDialogs dialogs(nullptr, English, [&](QDialog& form) {
        form.show();
        form.activateWindow();
        // Returning -1 when the window never becomes active makes the result comparison fail
        // instead of sending keys to the wrong widget.
        if (!QTest::qWaitForWindowActive(&form)) return -1;
        focusedAtOpening = QApplication::focusWidget();
        for (int i = 0; i < tabs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        return form.result();
    });
    const int result =
        dialogs.ShowMessageText("Proceed?", MessageKind::Warning, kButtonYes | kButtonNo, selector);
    QVERIFY(focusedAtOpening != nullptr);
    // Checks that the dialog opens with focus already on the default button, before any Tab is
    // pressed.
    QCOMPARE(focusedAtOpening, selector % 2 ? dialogs.Form().NoButton : dialogs.Form().OKButton);
    QTEST(result, "result");
}

void LadderMessageTest::CloseControlAnswersSecond() {
    GuiDialogs dialogs(nullptr, English, [](QDialog& form) {
        form.show();
        // Closing through the window control, rather than a button, must report the second result.
        form.close();
        return form.result();
    });
    // messageShown stays false until a message has actually been displayed.
    QVERIFY(!dialogs.Form().messageShown);
    QCOMPARE(dialogs.ShowMessageText("Done.", MessageKind::Information, kButtonOk, kDefaultFirst),
             kResultSecond);
    QVERIFY(dialogs.Form().messageShown);
}

void LadderMessageTest::ModalToTheMainWindow() {
    test::DialogScript script;
    EditorServices services = script.Services();
    QWidget* mainWindow = nullptr;
    bool modal = false;
    bool ownedByMainWindow = false;
    services.runDialog = [&](QDialog& dialog) {
        // The zero-delay timer fires inside exec's own event loop, so the checks see the dialog
        // while it is running modally; done then ends exec with the first result.
        QTimer::singleShot(0, &dialog, [&] {
            modal = QApplication::activeModalWidget() == &dialog;
            // mainWindow is captured by reference and assigned before any dialog opens, so it is
            // set by the time this runs.
            ownedByMainWindow = dialog.windowHandle()->transientParent() == mainWindow->windowHandle();
            dialog.done(kResultFirst);
        });
        return dialog.exec();
    };
    TMainForm form(services);
    mainWindow = &form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.Dialogs().Show(MessageText::Of(MessageId::DownloadSuccessful), MessageKind::Information,
                                 kButtonOk, kDefaultFirst),
             kResultFirst);
    QVERIFY(modal);
    QVERIFY(ownedByMainWindow);
}

void LadderMessageTest::CoreRulesShowThroughGuiDialogs() {
    test::DialogScript script;
    Language language = Language::Turkish;
    GuiDialogs dialogs(
        nullptr, [&language] { return language; }, script.Runner());
    auto project = std::make_unique<Project>();
    SetLineComment(project->Diagram(), 256, "x");
    script.answers = {kResultSecond};
    QVERIFY(!InsertLine(project->Diagram(), 1, dialogs));
    QCOMPARE(script.Seen().back().text,
             QString::fromUtf8(MessageString(MessageId::LastLineNotEmptyInsertLine, Language::Turkish)));
    QCOMPARE(script.Seen().back().first, QString("Evet"));
    // The insert question defaults to its second button, and its first caption is Turkish.
    QVERIFY(script.Seen().back().secondDefault);
    language = Language::English;
    script.answers = {kResultFirst};
    // Answering the delete question with the first button lets DeleteLine succeed, and its second
    // caption is the English Cancel.
    QVERIFY(DeleteLine(project->Diagram(), 1, dialogs));
    QCOMPARE(script.Seen().back().text,
             QString::fromUtf8(MessageString(MessageId::LineWillBeDeleted, Language::English)));
    QCOMPARE(script.Seen().back().second, QString("Cancel"));
}

// Creates the application object that the widgets need, then runs every private slot.
QTEST_MAIN(LadderMessageTest)
#include "LadderMessageTest.moc"
