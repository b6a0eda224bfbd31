#pragma once
// Shared pieces of the GUI tests: main-window services that answer the message dialog from a
// script, name the files of the open/save dialogs from a queue, and a small well-formed sample
// diagram.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "gui/editor/LadderMain.h"
#include "gui/lang/LadderMessage.h"
#include "model/DiagramEditing.h"
#include "model/Project.h"

namespace kt7::test {

struct SeenDialog {
    QString text;
    QString title;
    QString first;   // caption of the first button, "" when hidden
    QString second;  // caption of the second button, "" when hidden
    bool secondDefault = false;
    QSize size;
};

// Answers every message dialog from a queue (empty queue: the second button when shown, else the
// first) and records what was shown. Any other modal window (the warnings window) is recorded by
// its object name and closed at once.
class DialogScript {
  public:
    int Run(QDialog& dialog) {
        auto* form = qobject_cast<TLadderInformationForm*>(&dialog);
        if (form == nullptr) {
            windowsShown_ << dialog.objectName();
            return QDialog::Accepted;
        }
        SeenDialog seen;
        seen.text = form->MessageLabel->text();
        seen.title = form->windowTitle();
        seen.first = form->OKButton->isVisibleTo(form) ? form->OKButton->text() : QString();
        seen.second = form->NoButton->isVisibleTo(form) ? form->NoButton->text() : QString();
        seen.secondDefault = form->NoButton->isDefault();
        seen.size = form->size();
        seen_.push_back(seen);
        if (!answers.empty()) {
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return seen.second.isEmpty() ? kResultFirst : kResultSecond;
    }
    DialogRunner Runner() {
        return [this](QDialog& dialog) { return Run(dialog); };
    }

    // Services of a main window under test: dialogs answered by this script, file dialogs
    // cancelled, no table window, the system's serial port.
    EditorServices Services() {
        EditorServices services = SystemServices();
        services.runDialog = Runner();
        services.chooseFile = [](QWidget*, bool) { return QString(); };
        services.tableWindow = [](WindowId) { return TableWindowOpener(); };
        services.startupSplash = false;
        return services;
    }

    std::deque<int> answers;
    const std::vector<SeenDialog>& Seen() const { return seen_; }
    const QStringList& WindowsShown() const { return windowsShown_; }
    void Clear() { seen_.clear(); }

  private:
    std::vector<SeenDialog> seen_;
    QStringList windowsShown_;
};

// Answers the open/save dialogs with queued file names ("" = cancel).
class FileScript {
  public:
    std::function<QString(QWidget*, bool)> Chooser() {
        return [this](QWidget*, bool) {
            if (names.empty()) return QString();
            QString name = names.front();
            names.pop_front();
            return name;
        };
    }
    std::deque<QString> names;
};

// A few lines that pass the syntax check and use every kind of picture.
inline void BuildSampleDiagram(Project& project) {
    LadderDiagram& d = project.Diagram();
    // Line 1: DIn1 — DIn2 (NC) — wire — wire — wire → DQ1, with a parallel DQ1 contact on line 2.
    SetContact(d, 1, 1, kDIn, 1);
    SetContact(d, 2, 1, kDIn, 2);
    SetContactVariant(d, 2, 1, kNormallyClosed);
    for (int c = 3; c <= 5; ++c) SetContact(d, c, 1, kLink, 0);
    SetLink(d, 1, 1, kLinkHorizontalDown);
    for (int c = 2; c <= 5; ++c) SetLink(d, c, 1, kLinkHorizontal);
    SetCoil(d, 1, kDQ, 1);
    SetContact(d, 1, 2, kDQ, 1);
    SetLink(d, 1, 2, kLinkLeftUp);
    // Line 3: Tmr1 rising — inverter — Cnt1 falling — Key1 — RTCWA1 NC → Tmr1 START.
    SetContact(d, 1, 3, kTmr, 1);
    SetContactVariant(d, 1, 3, kRisingEdge);
    SetContact(d, 2, 3, kInverter, 0);
    SetContact(d, 3, 3, kCnt, 1);
    SetContactVariant(d, 3, 3, kFallingEdge);
    SetContact(d, 4, 3, kKey, 1);
    SetContact(d, 5, 3, kRTCWA, 1);
    SetContactVariant(d, 5, 3, kNormallyClosed);
    for (int c = 1; c <= 5; ++c) SetLink(d, c, 3, kLinkHorizontal);
    SetCoil(d, 3, kTmr, 1);
    // Line 4: Aux3 SET latch from Sys PowerONRst; line 5 resets it from DIn3.
    SetContact(d, 1, 4, kSys, 1);
    for (int c = 2; c <= 5; ++c) SetContact(d, c, 4, kLink, 0);
    for (int c = 1; c <= 5; ++c) SetLink(d, c, 4, kLinkHorizontal);
    SetCoil(d, 4, kAux, 3);
    SetCoilType(d, 4, kAux, 2);
    SetContact(d, 1, 5, kDIn, 3);
    for (int c = 2; c <= 5; ++c) SetContact(d, c, 5, kLink, 0);
    for (int c = 1; c <= 5; ++c) SetLink(d, c, 5, kLinkHorizontal);
    SetCoil(d, 5, kAux, 3);
    SetCoilType(d, 5, kAux, 3);
    SetLineComment(d, 5, "Pump control");
    // Line 6: Aux3 → Cnt1 count input; line 7: comment only.
    SetContact(d, 1, 6, kAux, 3);
    for (int c = 2; c <= 5; ++c) SetContact(d, c, 6, kLink, 0);
    for (int c = 1; c <= 5; ++c) SetLink(d, c, 6, kLinkHorizontal);
    SetCoil(d, 6, kCnt, 1);
    SetLineComment(d, 7, "Only a comment");
    // Ladder comment shown under every DIn1 contact.
    project.Blocks().discreteInputs[0].ladderComment.Set("Start button");
    project.Blocks().discreteInputs[0].showLadderComment = 1;
}

}  // namespace kt7::test
