/*
 * Keeps the print choices for the whole run and lets the user edit them in a modal dialog.
 * RememberedPrintChoices reads them from QSettings once, and KeepRememberedPrintChoices writes
 * them back. The dialog edits the PrintChoices it is handed by reference, so ticks and accepted
 * row entries take effect at once, even when the dialog is cancelled. PrintClick splits the ticked
 * sections into a portrait and a landscape job and shows each in a preview that paints through
 * PaintPrintJob.
 */
#include "gui/print/PrintDocUnit.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include "gui/editor/EditorSettings.h"
#include "gui/print/PrintJobs.h"
#include "lang/Messages.h"
#include "model/DiagramDisplay.h"
#include "model/Project.h"

namespace kt7 {

namespace {

PrintChoices StoredPrintChoices() {
    PrintChoices choices;
    const QSettings settings;
    // Without the key the value-initialised ticks stay false. With it, every section whose name is
    // not listed is unticked, and names that match no section are ignored.
    if (settings.contains(kPrintSectionsKey)) {
        const QStringList ticked = settings.value(kPrintSectionsKey).toStringList();
        for (const PrintSectionInfo& info : PrintSections())
            choices.ticked[static_cast<int>(info.section)] = ticked.contains(QString::fromLatin1(info.name));
    }
    // Through the row edits' own rules: a damaged setting keeps the range as it was.
    if (settings.contains(kPrintEndRowKey))
        EnterEndRow(choices.rows, settings.value(kPrintEndRowKey).toString().toStdString());
    if (settings.contains(kPrintStartRowKey))
        EnterStartRow(choices.rows, settings.value(kPrintStartRowKey).toString().toStdString());
    return choices;
}

}  // namespace

PrintChoices& RememberedPrintChoices() {
    // A function-local static: the settings are read on the first call only, and the dialog's
    // edits to this object last for the rest of the run.
    static PrintChoices choices = StoredPrintChoices();
    return choices;
}

void KeepRememberedPrintChoices() {
    const PrintChoices& choices = RememberedPrintChoices();
    QStringList ticked;
    // Unticked sections are stored by leaving them out, so the list matches the current ticks
    // exactly.
    for (const PrintSectionInfo& info : PrintSections())
        if (choices.ticked[static_cast<int>(info.section)]) ticked << QString::fromLatin1(info.name);
    QSettings settings;
    settings.setValue(kPrintSectionsKey, ticked);
    // The rows are stored as numbers and read back as text through the row-entry rules.
    settings.setValue(kPrintStartRowKey, choices.rows.start);
    settings.setValue(kPrintEndRowKey, choices.rows.end);
}

TPrintDocForm::TPrintDocForm(Project& project, PrintChoices& choices, DialogRunner run, QWidget* parent)
    : QDialog(parent), project_(project), choices_(choices), run_(std::move(run)) {
    setObjectName("PrintDocForm");
    setModal(true);
    PrintsGroup = new QGroupBox(this);
    auto* columns = new QGridLayout(PrintsGroup);
    int portraitRow = 0, landscapeRow = 0;
    for (const PrintSectionInfo& info : PrintSections()) {
        auto* box = new QCheckBox(PrintsGroup);
        box->setObjectName(info.name);
        // The box is checked before its signal is connected, so the handler does not run while the
        // row edits are still null.
        box->setChecked(choices_.ticked[static_cast<int>(info.section)]);
        // The handler writes straight into the shared choices, so there is no separate commit
        // step. Only the diagram box enables or disables the row edits.
        connect(box, &QCheckBox::toggled, this, [this, section = info.section](bool on) {
            choices_.ticked[static_cast<int>(section)] = on;
            if (section == PrintSection::LadderDiagram) {
                StartRowEdit->setEnabled(on);
                EndRowEdit->setEnabled(on);
            }
        });
        // Indexed by the section's value, which is how SectionBox finds a box again.
        boxes_[static_cast<int>(info.section)] = box;
        if (info.section == PrintSection::LadderDiagram) continue;  // below the columns, with its rows
        // Portrait boxes fill column 0 and landscape boxes fill column 1, each column counting its
        // own rows.
        if (info.landscape)
            columns->addWidget(box, landscapeRow++, 1);
        else
            columns->addWidget(box, portraitRow++, 0);
    }
    columns->setColumnStretch(0, 1);
    columns->setColumnStretch(1, 1);

    StartRowLabel = new QLabel(this);
    EndRowLabel = new QLabel(this);
    // The mask allows at most three digits. The filter catches the moment an edit loses focus,
    // which is when its entry is applied.
    for (QLineEdit** edit : {&StartRowEdit, &EndRowEdit}) {
        *edit = new QLineEdit(this);
        (*edit)->setInputMask("999");
        (*edit)->setFixedWidth(50);
        (*edit)->installEventFilter(this);
    }
    StartRowEdit->setObjectName("StartRowEdit");
    EndRowEdit->setObjectName("EndRowEdit");
    // Return applies the entry just as leaving the edit does.
    connect(StartRowEdit, &QLineEdit::returnPressed, this, [this] { LeaveRowEdit(StartRowEdit); });
    connect(EndRowEdit, &QLineEdit::returnPressed, this, [this] { LeaveRowEdit(EndRowEdit); });
    // The row edits are enabled only while the diagram printout is ticked.
    const bool diagram = choices_.ticked[static_cast<int>(PrintSection::LadderDiagram)];
    StartRowEdit->setEnabled(diagram);
    EndRowEdit->setEnabled(diagram);
    ShowRows();

    auto* diagramRow = new QHBoxLayout;
    diagramRow->addWidget(SectionBox(PrintSection::LadderDiagram));
    diagramRow->addSpacing(20);
    diagramRow->addWidget(StartRowLabel);
    diagramRow->addWidget(StartRowEdit);
    diagramRow->addSpacing(10);
    diagramRow->addWidget(EndRowLabel);
    diagramRow->addWidget(EndRowEdit);
    diagramRow->addStretch();

    PrinterLabel = new QLabel(this);
    PrinterLabel->setObjectName("PrinterLabel");
    PrinterSetupButton = new QPushButton(this);
    PrintButton = new QPushButton(this);
    CancelButton = new QPushButton(this);
    // Auto-default is off on every button, so Return in a row edit does not press Print.
    for (QPushButton* button : {PrinterSetupButton, PrintButton, CancelButton}) button->setAutoDefault(false);
    connect(PrinterSetupButton, &QPushButton::clicked, this, &TPrintDocForm::PrinterSetupClick);
    connect(PrintButton, &QPushButton::clicked, this, &TPrintDocForm::PrintClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PrinterSetupButton);
    buttons->addStretch();
    buttons->addWidget(PrintButton);
    buttons->addWidget(CancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PrintsGroup);
    layout->addLayout(diagramRow);
    layout->addWidget(PrinterLabel);
    layout->addLayout(buttons);
    // The dialog keeps the size its layout asks for.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    UpdateCaptions();
    ShowPrinter();
}

void TPrintDocForm::UpdateCaptions() {
    // Every caption comes in the project's current language.
    const Language language = project_.CurrentLanguage();
    auto text = [language](MessageId id) { return QString::fromUtf8(MessageString(id, language)); };
    setWindowTitle(text(MessageId::Print));
    PrintsGroup->setTitle(text(MessageId::PortraitLandscapePrints));
    for (const PrintSectionInfo& info : PrintSections())
        SectionBox(info.section)->setText(QString::fromUtf8(SectionCaption(info.section, language)));
    StartRowLabel->setText(text(MessageId::StartRow));
    EndRowLabel->setText(text(MessageId::EndRow));
    PrinterSetupButton->setText(text(MessageId::PrinterSetup));
    PrintButton->setText(text(MessageId::Print));
    CancelButton->setText(text(MessageId::Cancel));
}

void TPrintDocForm::ShowRows() {
    StartRowEdit->setText(QString::number(choices_.rows.start));
    EndRowEdit->setText(QString::number(choices_.rows.end));
}

void TPrintDocForm::ShowPrinter() {
    PrinterLabel->setText(
        QString::fromUtf8(MessageString(MessageId::SelectedPrinter, project_.CurrentLanguage())) +
        printer_.printerName());
}

bool TPrintDocForm::eventFilter(QObject* watched, QEvent* event) {
    // Only focus loss from the two row edits is handled, and the event is still passed on to
    // QDialog.
    if (event->type() == QEvent::FocusOut && (watched == StartRowEdit || watched == EndRowEdit)) {
        auto* edit = static_cast<QLineEdit*>(watched);
        // A refused entry keeps the focus in its edit until it is corrected.
        if (!LeaveRowEdit(edit))
            QMetaObject::invokeMethod(
                edit, [edit] { edit->setFocus(); }, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

bool TPrintDocForm::LeaveRowEdit(QLineEdit* edit) {
    const std::string typed = edit->text().toStdString();
    // Only the field of the edit being left is entered. When it is taken, both edits are redrawn
    // from the stored range instead of the typed text.
    const bool stored =
        edit == StartRowEdit ? EnterStartRow(choices_.rows, typed) : EnterEndRow(choices_.rows, typed);
    if (stored) ShowRows();
    return stored;
}

void TPrintDocForm::PrinterSetupClick() {
    QPrintDialog dialog(&printer_, this);
    // The printer label is refreshed only when the setup dialog is accepted.
    if (run_(dialog) == QDialog::Accepted) ShowPrinter();
}

void TPrintDocForm::PrintClick() {
    // Sections are gathered in the order PrintSections gives them.
    std::vector<PrintSection> chosen;
    for (const PrintSectionInfo& info : PrintSections())
        if (choices_.ticked[static_cast<int>(info.section)]) chosen.push_back(info.section);
    const PrintJobs jobs = PlanPrintJobs(chosen);
    // One frame is used for both jobs, so the page numbers run on from the portrait job into the
    // landscape one.
    PrintFrame frame =
        PrintFrameFor(project_, QString::fromStdString(MainFormCaption(kBrandEdition, project_.FileName())));
    // Each job is shown before it is printed; the landscape job's pages number on from the
    // portrait job's.
    for (const bool landscape : {false, true}) {
        const std::vector<PrintSection>& sections = landscape ? jobs.landscape : jobs.portrait;
        if (sections.empty()) continue;
        // The job's first page number is saved. The preview can ask for a repaint more than once,
        // and each repaint resets nextPage to this number so the job numbers the same way every
        // time. After the preview, nextPage holds where the last paint stopped.
        const int firstPage = frame.nextPage;
        // The orientation is set before the preview is made, so the preview opens in it;
        // PaintPrintJob sets it again.
        printer_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        QPrintPreviewDialog preview(&printer_, this);
        preview.setWindowTitle(windowTitle());
        preview.resize(1000, 680);  // fits a small laptop screen
        // Every local is captured by reference, which holds because the preview is closed within
        // this loop pass.
        connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* printer) {
            frame.nextPage = firstPage;
            PaintPrintJob(*printer, sections, landscape, project_, choices_.rows, frame);
        });
        // The preview's result is not used; printing from the preview happens inside it.
        run_(preview);
    }
    // The dialog is accepted after the previews whether or not anything was printed.
    accept();
}

}  // namespace kt7
