#include <SerialPort.h>

#include <Catalog.h>

#include "TestingHooks.h"

#include <QSerialPort>
#include <QSerialPortInfo>
#include <algorithm>
#include <cstring>
#include <mutex>
#include <unistd.h>

namespace {

// How long Write waits for the device to take the bytes.
constexpr int kWriteTimeoutMs = 5000;
// How much of the device's answers is kept until read.
constexpr qint64 kReadBufferSize = 4096;

std::mutex devicesMutex;
std::optional<std::vector<std::string>> testDevices;
std::vector<std::string> foundDevices; // as the last CountDevices found them

std::vector<std::string> machineDevices() {
    std::vector<std::string> names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        names.push_back(info.portName().toStdString());
    return names;
}

// QSerialPort takes a name starting with "/", "./" or "../" as a path and puts /dev/ before
// anything else; any other name with "/" is a path relative to the working folder.
QString systemName(const std::string& name) {
    bool path = name.find('/') != std::string::npos;
    bool qtSeesPath = name.starts_with('/') || name.starts_with("./") || name.starts_with("../");
    return QString::fromStdString(path && !qtSeesPath ? "./" + name : name);
}

// The device file a name stands for, as QSerialPort finds it.
std::string devicePath(const std::string& name) {
    return name.find('/') != std::string::npos ? name : "/dev/" + name;
}

// QSerialPort reports a device that is locked, or opened exclusively, by someone else as a
// permission error; when the device itself lets us in, that is what happened.
bool heldByAnother(const std::string& name) {
    return access(devicePath(name).c_str(), W_OK) == 0;
}

QSerialPort::DataBits toQt(data_bits bits) {
    return bits == B_DATA_BITS_7 ? QSerialPort::Data7 : QSerialPort::Data8;
}
QSerialPort::StopBits toQt(stop_bits bits) {
    return bits == B_STOP_BITS_2 ? QSerialPort::TwoStop : QSerialPort::OneStop;
}
QSerialPort::Parity toQt(parity_mode mode) {
    switch (mode) {
    case B_ODD_PARITY:
        return QSerialPort::OddParity;
    case B_EVEN_PARITY:
        return QSerialPort::EvenParity;
    default:
        return QSerialPort::NoParity;
    }
}
QSerialPort::FlowControl toQt(flow_control control) {
    switch (control) {
    case B_HARDWARE_CONTROL:
        return QSerialPort::HardwareControl;
    case B_SOFTWARE_CONTROL:
        return QSerialPort::SoftwareControl;
    default:
        return QSerialPort::NoFlowControl;
    }
}

} // namespace

BSerialPort::BSerialPort() : port(new QSerialPort) {}

BSerialPort::~BSerialPort() {
    Close();
    delete port;
}

void BSerialPort::SetDataBits(data_bits bits) {
    dataBits = bits;
}
void BSerialPort::SetStopBits(stop_bits bits) {
    stopBits = bits;
}
void BSerialPort::SetParityMode(parity_mode mode) {
    parity = mode;
}
void BSerialPort::SetDataRate(data_rate r) {
    rate = r;
}
void BSerialPort::SetFlowControl(flow_control control) {
    flow = control;
}

status_t BSerialPort::Fail(status_t error) {
    errorText = port->errorString().toStdString();
    return error;
}

status_t BSerialPort::Open(const char* name) {
    Close();
    errorText.clear();
    if (!name || !*name) {
        errorText = B_TRANSLATE("No port is chosen");
        return B_BAD_VALUE;
    }
    port->setPortName(systemName(name));
    port->setBaudRate(rate);
    port->setDataBits(toQt(dataBits));
    port->setParity(toQt(parity));
    port->setStopBits(toQt(stopBits));
    port->setFlowControl(toQt(flow));
    port->setReadBufferSize(kReadBufferSize); // a device that never stops talking is not kept
    // QSerialPort applies the settings as it opens, and fails the open if the device refuses one.
    if (!port->open(QIODevice::ReadWrite)) {
        auto error = port->error();
        if (error == QSerialPort::PermissionError && heldByAnother(name)) {
            errorText = B_TRANSLATE("The port is in use by another program or call");
            return B_BUSY;
        }
        return Fail(error == QSerialPort::DeviceNotFoundError ? B_ENTRY_NOT_FOUND
                    : error == QSerialPort::PermissionError   ? B_NOT_ALLOWED
                                                              : B_ERROR);
    }
    port->clear(QSerialPort::Input);
    return B_OK;
}

ssize_t BSerialPort::Read(void* data, size_t size, int milliseconds) {
    errorText.clear();
    if (!port->isOpen()) {
        errorText = B_TRANSLATE("The port is not open");
        return B_NO_INIT;
    }
    if (size == 0) return 0;
    if (port->bytesAvailable() == 0 && !port->waitForReadyRead(milliseconds)) {
        if (port->error() == QSerialPort::TimeoutError || port->error() == QSerialPort::NoError) {
            port->clearError();
            return 0;
        }
        return Fail(B_FILE_ERROR);
    }
    qint64 got = port->read(static_cast<char*>(data), static_cast<qint64>(size));
    if (got < 0) return Fail(B_FILE_ERROR);
    return static_cast<ssize_t>(got);
}

ssize_t BSerialPort::Write(const void* data, size_t size) {
    errorText.clear();
    if (!port->isOpen()) {
        errorText = B_TRANSLATE("The port is not open");
        return B_NO_INIT;
    }
    if (size == 0) return 0;
    qint64 queued = port->write(static_cast<const char*>(data), static_cast<qint64>(size));
    if (queued < 0) return Fail(B_FILE_ERROR);
    while (port->bytesToWrite() > 0) {
        if (!port->waitForBytesWritten(kWriteTimeoutMs)) {
            if (port->error() == QSerialPort::TimeoutError || port->error() == QSerialPort::NoError)
                errorText =
                    BTranslateFormat("The device did not take the bytes within %count% seconds",
                                     {{"count", std::to_string(kWriteTimeoutMs / 1000)}});
            else
                errorText = port->errorString().toStdString();
            port->clear(QSerialPort::Output); // what is left must not go out later
            return B_FILE_ERROR;
        }
    }
    return static_cast<ssize_t>(queued);
}

void BSerialPort::Close() {
    if (port->isOpen()) port->close();
}

int32 BSerialPort::CountDevices() {
    std::lock_guard lock(devicesMutex);
    foundDevices = testDevices ? *testDevices : machineDevices();
    return static_cast<int32>(foundDevices.size());
}

status_t BSerialPort::GetDeviceName(int32 index, char* name, size_t size) {
    std::lock_guard lock(devicesMutex);
    if (index < 0 || static_cast<size_t>(index) >= foundDevices.size()) return B_BAD_INDEX;
    if (!name || size == 0) return B_BAD_VALUE;
    const std::string& found = foundDevices[index];
    size_t length = std::min(found.size(), size - 1);
    std::memcpy(name, found.data(), length);
    name[length] = '\0';
    return B_OK;
}

void SetSerialDevicesForTesting(std::optional<std::vector<std::string>> devices) {
    std::lock_guard lock(devicesMutex);
    testDevices = std::move(devices);
    foundDevices.clear();
}
