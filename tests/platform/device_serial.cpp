// BSerialPort on a pseudo-terminal: the settings reach the device only when the port opens, the
// bytes written arrive in order and complete, the device's answers are read within a wait, and
// a missing, busy or vanished device is an error
// with a reason. The device list comes from the machine, or from the tests' stand-in list.
#include <SerialPort.h>

#include <QSerialPortInfo>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PseudoTerminal.h"
#include <TestingHooks.h>

namespace {

// The tests put a BSerialPort on the slave side of a pseudo-terminal and play the modem on the
// master side. Settings are checked by reading the terminal's termios through a separate
// descriptor, and data by sending or reading at the other end. Failures are checked through a
// negative or specific status together with a non-empty ErrorText. Exclusive use is tried within
// one process and across two, the second being this same test program run again. The device list
// tests swap in a process-wide list that TearDown takes away again.
struct LineSettings {
    data_rate rate;
    // The termios speed that the rate on the line above must turn into, checked for output and
    // input alike.
    speed_t speed;
    data_bits bits;
    parity_mode parity;
    // The expected state of PARODD, so it is true for odd parity only; even and no parity look the
    // same here.
    bool odd;
    stop_bits stop;
    bool twoStopBits;
    flow_control flow;
    bool rtsCts;
    bool xonXoff;
};

// The attributes belong to the terminal, not to the descriptor, so reading them through the slave
// descriptor shows what the port did through its own.
termios settingsOf(int fd) {
    termios t{};
    tcgetattr(fd, &t);
    return t;
}

} // namespace

class SerialPortSettings : public testing::TestWithParam<LineSettings> {};

TEST_P(SerialPortSettings, AreKeptUntilOpenAndThenApplied) {
    const LineSettings& s = GetParam();
    PseudoTerminal pty;
    ASSERT_TRUE(pty.IsOpen());
    termios before = settingsOf(pty.Slave());

    BSerialPort port;
    port.SetDataBits(s.bits);
    port.SetStopBits(s.stop);
    port.SetParityMode(s.parity);
    port.SetDataRate(s.rate);
    port.SetFlowControl(s.flow);
    // Read after all five setters and before Open, so a setter that touched the device's control
    // flags early would show up as a difference.
    termios kept = settingsOf(pty.Slave());
    EXPECT_EQ(kept.c_cflag, before.c_cflag) << "a setting reached the device before Open";

    ASSERT_EQ(port.Open(pty.Path().c_str()), B_OK) << port.ErrorText();
    termios open = settingsOf(pty.Slave());
    EXPECT_EQ(cfgetospeed(&open), s.speed);
    EXPECT_EQ(cfgetispeed(&open), s.speed);
    // A pseudo-terminal always reads 8 bits without parity (Linux clears CSIZE and PARENB), so
    // of the data bits and the parity only PARODD shows.
    EXPECT_EQ((open.c_cflag & PARODD) != 0, s.odd);
    EXPECT_EQ((open.c_cflag & CSTOPB) != 0, s.twoStopBits);
    EXPECT_EQ((open.c_cflag & CRTSCTS) != 0, s.rtsCts);
    EXPECT_EQ((open.c_iflag & (IXON | IXOFF)) == (IXON | IXOFF), s.xonXoff);
    port.Close();
}

INSTANTIATE_TEST_SUITE_P(Lines, SerialPortSettings,
                         testing::Values(
                             // The modem's line: 19200 bits per second, 8N1, hardware flow control.
                             LineSettings{B_19200_BPS, B19200, B_DATA_BITS_8, B_NO_PARITY, false,
                                          B_STOP_BITS_1, false, B_HARDWARE_CONTROL, true, false},
                             // Every setting different, so that none of them is a fixed value.
                             LineSettings{B_9600_BPS, B9600, B_DATA_BITS_7, B_EVEN_PARITY, false,
                                          B_STOP_BITS_2, true, B_NO_FLOW_CONTROL, false, false},
                             LineSettings{B_115200_BPS, B115200, B_DATA_BITS_8, B_ODD_PARITY, true,
                                          B_STOP_BITS_1, false, B_SOFTWARE_CONTROL, false, true}));

TEST(SerialPort, WriteSendsEveryByteInOrderAndReturnsTheCount) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.IsOpen());
    BSerialPort port;
    ASSERT_EQ(port.Open(pty.Path().c_str()), B_OK) << port.ErrorText();

    // Eight characters and the carriage return make 9. The count is passed explicitly, so the
    // string's closing NUL is not sent.
    EXPECT_EQ(port.Write("ATDT0123\r", 9), 9);
    EXPECT_EQ(pty.Read(9), "ATDT0123\r");

    // Every byte value, NUL included, and more than one chunk of the device's buffer.
    std::string all;
    // Twelve rounds of 256 values make 3072 bytes. Control characters such as carriage return and
    // XOFF are among them, so the comparison also shows that the terminal neither translates nor
    // swallows output.
    for (int round = 0; round < 12; round++)
        for (int c = 0; c < 256; c++)
            all += static_cast<char>(c);
    EXPECT_EQ(port.Write(all.data(), all.size()), static_cast<ssize_t>(all.size()));
    EXPECT_EQ(pty.Read(all.size()), all);
    EXPECT_EQ(port.Write("", 0), 0);
    // The short wait gives a stray byte time to turn up before the empty result is accepted.
    EXPECT_EQ(pty.Read(1, 100), "");
}

TEST(SerialPort, ReadWaitsForTheDevicesAnswerAndOnlyForWhatCameAfterOpen) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.IsOpen());
    ASSERT_TRUE(pty.Send("stale\r\n")); // said before anyone asked
    // The pause lets the stale bytes reach the slave's input queue, so that Open really has
    // something to discard.
    usleep(50000);
    BSerialPort port;
    ASSERT_EQ(port.Open(pty.Path().c_str()), B_OK) << port.ErrorText();
    char buffer[64];
    // Running out of time with no data gives 0, not an error; a negative result is kept for
    // failures, as with the closed port below.
    EXPECT_EQ(port.Read(buffer, sizeof buffer, 200), 0) << "input from before Open was kept";

    ASSERT_TRUE(pty.Send("OK\r\n"));
    std::string heard;
    // A terminal may deliver the four bytes in pieces, so reads are joined until all have come.
    // The limit of ten rounds and the check for a positive count keep a silent device from
    // stalling the test.
    for (int i = 0; i < 10 && heard.size() < 4; i++) {
        ssize_t got = port.Read(buffer, sizeof buffer, 2000);
        ASSERT_GT(got, 0) << port.ErrorText();
        heard.append(buffer, static_cast<size_t>(got));
    }
    EXPECT_EQ(heard, "OK\r\n");
    EXPECT_EQ(port.Read(buffer, sizeof buffer, 100), 0);
    // A read takes no more than asked for; the rest waits for the next.
    ASSERT_TRUE(pty.Send("ERROR"));
    // Five bytes are waiting and two are asked for, which leaves exactly three for the next read.
    ASSERT_EQ(port.Read(buffer, 2, 2000), 2);
    EXPECT_EQ(std::string(buffer, 2), "ER");
    ASSERT_EQ(port.Read(buffer, sizeof buffer, 2000), 3);
    EXPECT_EQ(std::string(buffer, 3), "ROR");

    port.Close();
    EXPECT_LT(port.Read(buffer, sizeof buffer, 100), 0);
    EXPECT_STRNE(port.ErrorText(), "");
}

TEST(SerialPort, MissingDeviceIsAnErrorWithAReason) {
    // The names cover a full path and bare names without a slash; both kinds must end in the same
    // status.
    for (const char* name : {"/nonexistent/ttyS0", "serial1", "ttyVindaraNone"}) {
        BSerialPort port;
        EXPECT_EQ(port.Open(name), B_ENTRY_NOT_FOUND) << name;
        EXPECT_STRNE(port.ErrorText(), "") << name;
        // Writing on a port whose Open failed must fail too, and still leave a reason to show.
        EXPECT_LT(port.Write("ATH0\r", 5), 0) << name;
        EXPECT_STRNE(port.ErrorText(), "") << name;
    }
    BSerialPort port;
    EXPECT_LT(port.Open(""), 0);
    EXPECT_STRNE(port.ErrorText(), "");
}

TEST(SerialPort, FileThatIsNotASerialDeviceIsRefused) {
    BSerialPort port;
    // This file exists and can be opened, so the refusal has to come from its not being a
    // terminal.
    EXPECT_LT(port.Open("/dev/null"), 0);
    EXPECT_STRNE(port.ErrorText(), "");
}

TEST(SerialPort, PortHeldByAnotherIsBusyUntilClosed) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.IsOpen());
    BSerialPort first, second;
    ASSERT_EQ(first.Open(pty.Path().c_str()), B_OK) << first.ErrorText();
    EXPECT_EQ(second.Open(pty.Path().c_str()), B_BUSY) << second.ErrorText();
    EXPECT_STREQ(second.ErrorText(), "The port is in use by another program or call");
    // The second object is used again after its failed Open, so a busy result must not leave it
    // unusable.
    first.Close();
    EXPECT_EQ(second.Open(pty.Path().c_str()), B_OK) << second.ErrorText();
    EXPECT_EQ(second.Write("AT\r", 3), 3);
    EXPECT_EQ(pty.Read(3), "AT\r");
}

// Run in a process of its own by the test below: holds the port named by VINDARA_HOLD_PORT,
// says so on its output, and lets go when its input ends, as another program on the modem would.
TEST(SerialPort, DISABLED_HolderInAnotherProcess) {
    // The name comes through the environment because the test runner's command line has no place
    // for it. The DISABLED_ prefix keeps this test out of ordinary runs.
    const char* name = std::getenv("VINDARA_HOLD_PORT");
    ASSERT_NE(name, nullptr);
    BSerialPort port;
    ASSERT_EQ(port.Open(name), B_OK) << port.ErrorText();
    std::printf("holding\n");
    // Output to a pipe is buffered in full. Without the flush the parent would wait for this line
    // while this process waits for its input to end, and neither would go on.
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
}

TEST(SerialPort, PortHeldByAnotherProgramIsBusyUntilItLetsGo) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.IsOpen());
    // The parent's process number is written into the path, since /proc/self would mean the shell
    // once the shell expands or runs it. The offscreen platform lets the second copy start without
    // a display.
    std::string command = "VINDARA_HOLD_PORT='" + pty.Path() +
                          "' QT_QPA_PLATFORM=offscreen /proc/" + std::to_string(getpid()) +
                          "/exe --gtest_also_run_disabled_tests"
                          " --gtest_filter=SerialPort.DISABLED_HolderInAnotherProcess";
    int toHolder[2], fromHolder[2];
    // Close-on-exec drops the child's spare pipe ends when the shell starts. If the holder
    // inherited the write end of its own input, it would never see that input end.
    ASSERT_EQ(pipe2(toHolder, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(fromHolder, O_CLOEXEC), 0);
    pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        // The copies made by dup2 do not carry close-on-exec, so standard input and output survive
        // the exec.
        dup2(toHolder[0], 0);
        dup2(fromHolder[1], 1);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        // Reached only if the exec fails. _exit ends the child without running the parent's exit
        // handlers or flushing its copied buffers, and 127 fails the status check below.
        _exit(127);
    }
    // The parent drops the ends it does not use. With its copy of the output's write end closed,
    // the read loop ends if the holder dies before saying anything.
    close(toHolder[0]);
    close(fromHolder[1]);
    std::string said;
    char c;
    // The test runner prints its own lines first, so the text is gathered byte by byte until the
    // marker appears. Reading stops right there, and the port is known to be held.
    while (said.find("holding\n") == std::string::npos && read(fromHolder[0], &c, 1) == 1)
        said += c;
    ASSERT_NE(said.find("holding\n"), std::string::npos) << said;

    BSerialPort port;
    EXPECT_EQ(port.Open(pty.Path().c_str()), B_BUSY) << port.ErrorText();
    EXPECT_STREQ(port.ErrorText(), "The port is in use by another program or call");

    close(toHolder[1]); // the other program ends
    // Reading to the end of the output lets the holder print its closing lines without blocking or
    // writing to a closed pipe.
    while (read(fromHolder[0], &c, 1) == 1) {
    }
    close(fromHolder[0]);
    int status = 0;
    waitpid(holder, &status, 0);
    // The exit status is 0 only if the holder's own assertions passed. Waiting for it first also
    // means that the holder has ended before the port is opened again.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
    EXPECT_EQ(port.Open(pty.Path().c_str()), B_OK) << port.ErrorText();
}

TEST(SerialPort, WriteAfterTheDeviceVanishedIsAnError) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.IsOpen());
    BSerialPort port;
    ASSERT_EQ(port.Open(pty.Path().c_str()), B_OK) << port.ErrorText();
    // Closing the master hangs up the slave, so the port still has an open descriptor but no
    // device behind it.
    pty.CloseMaster(); // the modem's end hangs up
    EXPECT_LT(port.Write("ATH0\r", 5), 0);
    EXPECT_STRNE(port.ErrorText(), "");
}

TEST(SerialPort, WriteAfterCloseIsAnError) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.IsOpen());
    BSerialPort port;
    ASSERT_EQ(port.Open(pty.Path().c_str()), B_OK) << port.ErrorText();
    port.Close();
    EXPECT_LT(port.Write("AT\r", 3), 0);
    // An error result alone would not show that the bytes stayed behind, so the other end is read
    // as well.
    EXPECT_EQ(pty.Read(1, 100), "");
}

TEST(SerialPort, NameWithASlashIsAPathEvenWhenRelative) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.IsOpen());
    namespace fs = std::filesystem;
    fs::path before = fs::current_path();
    // The process number in the name keeps test runs at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("vindara-serial-" + std::to_string(getpid()));
    fs::create_directories(folder / "modems");
    fs::create_symlink(pty.Path(), folder / "modems" / "modem");
    // The working directory belongs to the whole process, so it is changed only around Open.
    fs::current_path(folder);

    BSerialPort port;
    // The status is stored and asserted only after the clean-up, because a failed ASSERT returns
    // at once and would leave the directory changed and the folder behind.
    status_t opened = port.Open("modems/modem");
    fs::current_path(before);
    // Only the symbolic link is removed, not the terminal it points to, and the port already has
    // that terminal open.
    fs::remove_all(folder);
    ASSERT_EQ(opened, B_OK) << port.ErrorText();
    EXPECT_EQ(port.Write("AT\r", 3), 3);
    EXPECT_EQ(pty.Read(3), "AT\r");
}

class SerialDevices : public testing::Test {
protected:
    // nullopt goes back to the machine's own ports, while an empty vector is a list with no
    // devices. Without this reset a test's list would carry over into later tests.
    void TearDown() override { SetSerialDevicesForTesting(std::nullopt); }
};

TEST_F(SerialDevices, ListsTheMachinesPortsByName) {
    std::vector<std::string> expected;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        expected.push_back(info.portName().toStdString());

    int32 count = BSerialPort::CountDevices();
    // The counts are asserted equal first, so the loop cannot index past the expected names.
    ASSERT_EQ(count, static_cast<int32>(expected.size()));
    for (int32 i = 0; i < count; i++) {
        char name[256];
        ASSERT_EQ(BSerialPort::GetDeviceName(i, name, sizeof name), B_OK);
        EXPECT_EQ(name, expected[i]);
        EXPECT_EQ(std::string(name).find('/'), std::string::npos) << "a path, not a name";
    }
}

TEST_F(SerialDevices, TheTestListStandsInForTheMachinesInItsOrder) {
    SetSerialDevicesForTesting(std::vector<std::string>{"ttyS0", "ttyUSB0", "ttyACM1"});
    BSerialPort port;
    ASSERT_EQ(port.CountDevices(), 3);
    char name[32];
    ASSERT_EQ(port.GetDeviceName(0, name, sizeof name), B_OK);
    EXPECT_STREQ(name, "ttyS0");
    ASSERT_EQ(port.GetDeviceName(2, name, sizeof name), B_OK);
    EXPECT_STREQ(name, "ttyACM1");

    // An empty list must count as 0 and not fall back to the machine's ports.
    SetSerialDevicesForTesting(std::vector<std::string>{});
    EXPECT_EQ(BSerialPort::CountDevices(), 0);
}

TEST_F(SerialDevices, NamesAreCutToTheBufferAndBadIndexesRefused) {
    SetSerialDevicesForTesting(std::vector<std::string>{"ttyUSB0", std::string(40, 'x')});
    ASSERT_EQ(BSerialPort::CountDevices(), 2);
    char name[8] = "-------";
    // The size passed is 4 although the array has 8, so the limit must come from the argument:
    // three characters and the NUL. With 32 bytes below, 31 of the 40 characters fit.
    ASSERT_EQ(BSerialPort::GetDeviceName(1, name, 4), B_OK);
    EXPECT_STREQ(name, "xxx");
    char menuName[32];
    ASSERT_EQ(BSerialPort::GetDeviceName(1, menuName, sizeof menuName), B_OK);
    EXPECT_EQ(std::string(menuName), std::string(31, 'x'));

    EXPECT_EQ(BSerialPort::GetDeviceName(-1, name, sizeof name), B_BAD_INDEX);
    // With two devices the valid indexes are 0 and 1, so 2 is the first one past the end.
    EXPECT_EQ(BSerialPort::GetDeviceName(2, name, sizeof name), B_BAD_INDEX);
    EXPECT_EQ(BSerialPort::GetDeviceName(INT32_MAX, name, sizeof name), B_BAD_INDEX);
}
