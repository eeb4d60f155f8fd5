// A serial port for talking to a modem: the line settings are kept until Open applies them,
// Write returns only once the bytes have left for the device, and Read waits a bounded time for
// the device's answer.
//
// A name without "/" is a device under /dev ("ttyS0", "ttyUSB0"); a name with "/" is a path, so a
// pseudo-terminal such as "/dev/pts/3" works too. Built on QSerialPort, which takes a pty as it is.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include <SupportDefs.h>

class QSerialPort;

enum data_rate {
    B_9600_BPS = 9600,
    B_19200_BPS = 19200,
    B_115200_BPS = 115200,
};
enum data_bits { B_DATA_BITS_7, B_DATA_BITS_8 };
enum stop_bits { B_STOP_BITS_1 = 0, B_STOP_BITS_2 = 1 };
enum parity_mode { B_NO_PARITY, B_ODD_PARITY, B_EVEN_PARITY };
enum flow_control { B_NO_FLOW_CONTROL = 0, B_HARDWARE_CONTROL = 1, B_SOFTWARE_CONTROL = 2 };

class BSerialPort {
public:
    BSerialPort();
    ~BSerialPort();
    BSerialPort(const BSerialPort&) = delete;
    BSerialPort& operator=(const BSerialPort&) = delete;

    // Kept for the next Open.
    void SetDataBits(data_bits bits);
    void SetStopBits(stop_bits bits);
    void SetParityMode(parity_mode mode);
    void SetDataRate(data_rate rate);
    void SetFlowControl(flow_control control);

    // Opens the port with the settings above, for reading and writing, with nothing left to read
    // from before (what the device sent earlier is dropped). B_OK, or a negative error with the
    // reason in ErrorText: B_BUSY when another port object or program holds the device.
    status_t Open(const char* name);
    // Sends the bytes and waits until they are written (at most a few seconds, for a device
    // that never lets them go, e.g. a modem holding back CTS). Returns the number of bytes
    // written, or a negative error with the reason in ErrorText.
    ssize_t Write(const void* data, size_t size);
    // Waits at most `milliseconds` for bytes from the device and reads what has arrived, at
    // most `size` bytes. Returns the count (0 when nothing came in time), or a negative error
    // with the reason in ErrorText.
    ssize_t Read(void* data, size_t size, int milliseconds);
    void Close();
    // Why the last Open or Write failed, in words for the user.
    const char* ErrorText() const { return errorText.c_str(); }

    // The machine's serial ports by name, as CountDevices last found them.
    static int32 CountDevices();
    static status_t GetDeviceName(int32 index, char* name, size_t size);

private:
    status_t Fail(status_t error);

    QSerialPort* port;
    data_bits dataBits = B_DATA_BITS_8;
    stop_bits stopBits = B_STOP_BITS_1;
    parity_mode parity = B_NO_PARITY;
    data_rate rate = B_19200_BPS;
    flow_control flow = B_HARDWARE_CONTROL;
    std::string errorText;
};
