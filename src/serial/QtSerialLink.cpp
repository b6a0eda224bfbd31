/*
 * Implements the device serial link over QSerialPort. Open claims a port by name, Configure
 * applies the line settings and the write timeout, and Write and Read block against deadlines and
 * report how many bytes moved. Every operation first checks that the port is open, and otherwise
 * reports failure or zero, or does nothing. DevicePortName picks the port to open and lets an
 * environment variable override the configured number.
 */
#include "QtSerialLink.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSerialPort>
#include <cstdlib>

#include "device/FrameProtocol.h"

namespace kt7 {

QtSerialLink::QtSerialLink() : port_(std::make_unique<QSerialPort>()) {}

QtSerialLink::~QtSerialLink() {
    Close();
}

bool QtSerialLink::Open(const std::string& name) {
    // Closing first means a second Open releases the port held before.
    Close();
    port_->setPortName(QString::fromStdString(name));
    // QSerialPort opens exclusively and puts the line settings it found back on close.
    return port_->open(QIODevice::ReadWrite);
}

bool QtSerialLink::Configure(const DevicePort& settings) {
    if (!port_->isOpen()) return false;
    // Any parity other than even or odd maps to none, and hardware flow control wins when both
    // flow settings are set.
    const QSerialPort::Parity parity = settings.parity == Parity::Even  ? QSerialPort::EvenParity
                                       : settings.parity == Parity::Odd ? QSerialPort::OddParity
                                                                        : QSerialPort::NoParity;
    const QSerialPort::FlowControl flow = settings.hardwareFlowControl   ? QSerialPort::HardwareControl
                                          : settings.softwareFlowControl ? QSerialPort::SoftwareControl
                                                                         : QSerialPort::NoFlowControl;
    // The && chain stops at the first setting Qt rejects and leaves the later ones unapplied. The
    // buffer size and write timeout below are set either way.
    const bool ok =
        port_->setBaudRate(settings.baudRate) &&
        port_->setDataBits(static_cast<QSerialPort::DataBits>(settings.dataBits)) &&
        port_->setParity(parity) &&
        port_->setStopBits(settings.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop) &&
        port_->setFlowControl(flow);
    // The driver queue size is the platform's business; this caps what Qt buffers for us.
    port_->setReadBufferSize(settings.receiveBufferBytes);
    writeTimeoutMs_ = settings.writeTotalTimeoutMs;
    return ok;
}

bool QtSerialLink::IsOpen() const {
    return port_->isOpen();
}

void QtSerialLink::Purge(PurgeDirection direction) {
    if (!port_->isOpen()) return;
    // Receive clears input, Transmit clears output, and any other direction clears both.
    const QSerialPort::Directions directions = direction == PurgeDirection::Receive ? QSerialPort::Input
                                               : direction == PurgeDirection::Transmit
                                                   ? QSerialPort::Output
                                                   : QSerialPort::AllDirections;
    port_->clear(directions);
}

bool QtSerialLink::SetDtr(bool on) {
    if (!port_->isOpen()) return false;
    const bool ok = port_->setDataTerminalReady(on);
    // A pseudo-terminal refuses modem control; the port stays usable.
    if (!ok) port_->clearError();
    return ok;
}

bool QtSerialLink::SetRts(bool on) {
    if (!port_->isOpen()) return false;
    const bool ok = port_->setRequestToSend(on);
    if (!ok) port_->clearError();
    return ok;
}

size_t QtSerialLink::Write(const uint8_t* data, size_t size) {
    if (!port_->isOpen()) return 0;
    // write only queues bytes in Qt's buffer; the loop below waits until they leave or
    // writeTimeoutMs_ runs out.
    const qint64 accepted = port_->write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    if (accepted < 0) return 0;
    QDeadlineTimer deadline(writeTimeoutMs_);
    while (port_->bytesToWrite() > 0) {
        if (deadline.hasExpired() || !port_->waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
            break;
    }
    const qint64 pending = port_->bytesToWrite();
    if (pending > 0) {
        // Whatever did not leave in time is dropped so it cannot trail into the next frame.
        port_->clear(QSerialPort::Output);
        // For example, 64 bytes accepted with 10 still pending reports 54 sent, after the 10 are
        // discarded.
        return static_cast<size_t>(std::max<qint64>(0, accepted - pending));
    }
    return static_cast<size_t>(accepted);
}

size_t QtSerialLink::Read(uint8_t* data, size_t size, int timeoutMs) {
    if (!port_->isOpen()) return 0;
    QDeadlineTimer deadline(timeoutMs);
    size_t got = 0;
    // Takes whatever is buffered, then waits for more until the deadline. The count returned can
    // fall short of size on a timeout or a read error.
    while (got < size) {
        const qint64 n = port_->read(reinterpret_cast<char*>(data) + got, static_cast<qint64>(size - got));
        if (n < 0) break;
        got += static_cast<size_t>(n);
        if (got == size) break;
        // Asking for 8 bytes with 3 buffered reads the 3, then waits here for the rest within what
        // is left of timeoutMs. It then reads the other 5 and returns 8.
        const qint64 remaining = deadline.remainingTime();
        if (remaining <= 0 || !port_->waitForReadyRead(static_cast<int>(remaining))) {
            // One last look: bytes may have arrived as the wait ended.
            const qint64 last =
                port_->read(reinterpret_cast<char*>(data) + got, static_cast<qint64>(size - got));
            if (last > 0) got += static_cast<size_t>(last);
            break;
        }
    }
    return got;
}

void QtSerialLink::Close() {
    // Closing only an open port means repeated Close calls, including the destructor's, do nothing
    // once the port is closed.
    if (port_ && port_->isOpen()) port_->close();
}

std::string DevicePortName(int32_t comPort) {
    // A non-empty KT7_PORT names the port outright, and the configured COM number is then ignored.
    // Otherwise the number is mapped by the platform's naming.
    const char* overridePort = std::getenv("KT7_PORT");
    if (overridePort != nullptr && overridePort[0] != '\0') return overridePort;
#ifdef _WIN32
    return PortNameForComSetting(comPort, PortNaming::Windows);
#else
    return PortNameForComSetting(comPort, PortNaming::Unix);
#endif
}

}  // namespace kt7
