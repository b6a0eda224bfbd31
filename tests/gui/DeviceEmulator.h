#pragma once
// The device emulator (kt7-devsim) on a pseudo-terminal for the life of the object, spoken to
// through the real serial port.

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStringList>
#include <string>

#include "gui/editor/EditorServices.h"
#include "serial/QtSerialLink.h"

namespace kt7::test {

class Emulator {
  public:
    explicit Emulator(const QStringList& options = {}) {
        const QString program =
            QDir(QCoreApplication::applicationDirPath()).filePath("../tools/devsim/kt7-devsim");
        process_.start(program, QStringList{"--max-seconds", "120"} + options);
        if (process_.waitForStarted() && process_.waitForReadyRead(10000))
            terminal = process_.readLine().trimmed().toStdString();
    }
    ~Emulator() { Stop(); }
    DeviceLink Link() const { return {std::make_unique<QtSerialLink>(), terminal}; }
    // Ends the emulator; returns its summary (the counters, then what a calibration left behind).
    QString Stop() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            process_.waitForFinished(5000);
            summary_ = QString::fromUtf8(process_.readAllStandardOutput());
        }
        return summary_;
    }
    std::string terminal;  // "" when the emulator did not start

  private:
    QProcess process_;
    QString summary_;
};

}  // namespace kt7::test
