#pragma once
// Table windows under test: the program's own windows, run by a script instead of a modal loop.
// The test acts on the shown window with real mouse and key events; the message dialogs it
// raises are answered and recorded by a DialogScript.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QtTest>
#include <functional>

#include "GuiTestSupport.h"
#include "gui/tables/TableWindow.h"

namespace kt7::test {

class TableWindowScript {
  public:
    // Called with each table window while it is open; the window closes when it returns.
    std::function<void(TTableForm& form)> act;
    DialogScript dialogs;

    DialogRunner Runner() {
        return [this](QDialog& dialog) {
            auto* form = qobject_cast<TTableForm*>(&dialog);
            if (form == nullptr) return dialogs.Run(dialog);
            form->show();
            QApplication::setActiveWindow(form);
            if (!QTest::qWaitForWindowActive(form)) qWarning("table window not active");
            if (act) act(*form);
            form->close();
            return int(QDialog::Accepted);
        };
    }
    // Main-window services whose table windows run through this script.
    EditorServices Services() {
        EditorServices services = dialogs.Services();
        services.runDialog = Runner();
        services.tableWindow = [this](WindowId id) { return BuiltInTableWindow(id, Runner()); };
        return services;
    }
    // Opens window `id` on `project` as the menu does.
    void Open(WindowId id, Project& project, std::function<void(TTableForm& form)> action) {
        act = std::move(action);
        BuiltInTableWindow(id, Runner())(nullptr, project, -1);
    }
};

inline QModelIndex Cell(TTableForm& form, int row, int column) {
    return form.Grid()->model()->index(row, column);
}

inline QString CellText(TTableForm& form, int row, int column) {
    return Cell(form, row, column).data().toString();
}

// The colour a cell's text is drawn in.
inline QColor Ink(TTableForm& form, int row, int column) {
    return Cell(form, row, column).data(Qt::ForegroundRole).value<QColor>();
}

// Clicks the tab of a page and checks that the page shows.
inline void ShowPage(TTableForm& form, int page) {
    QTest::mouseClick(form.TabSet, Qt::LeftButton, {}, form.TabSet->tabRect(page).center());
    QCoreApplication::processEvents();
    QCOMPARE(form.CurrentPage(), page);
}

// Column of the grid whose English header is `header`.
inline int ColumnOf(TTableForm& form, const char* header) {
    auto* model = form.Grid()->Model();
    for (int c = 0; c < model->columnCount(); ++c)
        if (std::string_view(model->Column(c).header.english) == header) return c;
    return -1;
}

inline void DoubleClick(TTableForm& form, int row, int column) {
    TableGridView* grid = form.Grid();
    const QPoint at = grid->visualRect(Cell(form, row, column)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

// The list open over a cell (closed lists wait for their deletion hidden), or nullptr.
inline QComboBox* OpenList(TTableForm& form) {
    for (QComboBox* open : form.Grid()->findChildren<QComboBox*>())
        if (open->isVisible()) return open;
    return nullptr;
}

// Clicks item `item` of an open list.
inline void ChooseFromOpenList(QComboBox* list, int item) {
    QVERIFY(list);
    // The list drops down by itself.
    QAbstractItemView* items = list->view();
    QTRY_VERIFY(items->isVisible());
    // The list opens at its current item: the user scrolls to the one wanted first. Items may reach
    // past a list as narrow as its cell: the click goes to the part in view.
    items->scrollTo(items->model()->index(item, 0));
    const QRect shown = items->visualRect(items->model()->index(item, 0)) & items->viewport()->rect();
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, shown.center());
    QCoreApplication::processEvents();
}

// Opens the list of a cell by double click and clicks its item `item`.
inline void ChooseFromList(TTableForm& form, int row, int column, int item) {
    DoubleClick(form, row, column);
    ChooseFromOpenList(OpenList(form), item);
}

// The in-place text editor that has the focus, or nullptr.
inline QLineEdit* OpenEditor() {
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

// Types into the open editor and commits with Enter.
inline bool TypeAndCommit(const QString& text) {
    QLineEdit* editor = OpenEditor();
    if (editor == nullptr) return false;
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    return true;
}

// Makes `column` of `row` current and presses `key` on the grid.
inline void PressOn(TTableForm& form, int row, int column, int key) {
    form.Grid()->setCurrentIndex(Cell(form, row, column));
    QTest::keyClick(form.Grid(), static_cast<Qt::Key>(key));
    QCoreApplication::processEvents();
}

// Opens the cell's editor by double click or by F2, types `text` over its value and presses Enter.
inline bool EnterValue(TTableForm& form, int row, int column, const QString& text, bool byKeyboard) {
    if (byKeyboard)
        PressOn(form, row, column, Qt::Key_F2);
    else
        DoubleClick(form, row, column);
    return TypeAndCommit(text);
}

// The texts of the message dialogs shown so far.
inline QStringList MessagesShown(const DialogScript& dialogs) {
    QStringList texts;
    for (const SeenDialog& seen : dialogs.Seen()) texts << seen.text;
    return texts;
}

inline QString Message(MessageId id, Language language = Language::English) {
    return QString::fromUtf8(MessageString(id, language));
}

}  // namespace kt7::test
