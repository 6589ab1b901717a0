// SPDX-License-Identifier: GPL-3.0-or-later
// vyxsim: plays a Vyx instrument on a pseudo-terminal. Prints the device path to
// open, then one line per sentence it receives.
#include "instrument.h"

#include "link/linereader.h"
#include "link/seriallink.h"
#include "link/vlmprot.h"
#include "model/savetarget.h"
#include "shell/appinfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

using vyx::LineReader;
using vyx::sim::Behaviour;
using vyx::sim::Instrument;

namespace {

// Runs the simulated instrument as a command-line program on a pseudo-terminal. The options are
// parsed into one struct, the terminal is opened and its path printed, and then a single loop
// reads bytes, cuts them into sentences, hands each to the instrument and carries out the outcome:
// log, save, answer or exit. A pacer shared by both directions delays ordinary answers to what a
// serial line could manage. The loop is single-threaded, so sleeping for an answer also postpones
// the next read.
struct Options
{
    Behaviour behaviour;
    int delayMs = 0;
    int baud = 0; // 0: no pacing
    QString saveDir;
};

// Flushes after each line because stdout is fully buffered when it is a pipe, and a program
// waiting there for the device path would otherwise see nothing.
void printLine(const QString& text)
{
    std::printf("%s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
}

// Fills options from the command line and returns false, with a message already on stderr, when a
// number is bad. Options without a default value count as off until they are set.
bool parseOptions(const QStringList& arguments, Options& options)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Plays a Vyx instrument on a pseudo-terminal: prints the device path to open, answers the "
        "identity query, acknowledges memory writes and keeps what they wrote."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption model(QStringLiteral("model"),
                                   QStringLiteral("Field 1 of the identity reply as sent; the "
                                                  "model is read from its ninth character."),
                                   QStringLiteral("TEXT"), QStringLiteral("VELMORA VYX BT"));
    const QCommandLineOption firmware(QStringLiteral("firmware"),
                                      QStringLiteral("Firmware version."), QStringLiteral("TEXT"),
                                      QStringLiteral("1.3.0"));
    const QCommandLineOption serial(QStringLiteral("serial"), QStringLiteral("Serial number."),
                                    QStringLiteral("TEXT"), QStringLiteral("100042"));
    const QCommandLineOption pilot(QStringLiteral("pilot"), QStringLiteral("Pilot text."),
                                   QStringLiteral("TEXT"), QStringLiteral("PILOT"));
    const QCommandLineOption silent(QStringLiteral("silent"), QStringLiteral("Never answer."));
    const QCommandLineOption wrong(QStringLiteral("wrong-checksum"),
                                   QStringLiteral("Answer with a wrong checksum."));
    const QCommandLineOption lower(
        QStringLiteral("lowercase-checksum"),
        QStringLiteral("Write the checksum's hex letters in lowercase."));
    const QCommandLineOption lfOnly(QStringLiteral("lf-only"),
                                    QStringLiteral("End answers with LF alone."));
    const QCommandLineOption bang(QStringLiteral("bang"),
                                  QStringLiteral("Start answers with \"!\"."));
    const QCommandLineOption noise(QStringLiteral("noise"),
                                   QStringLiteral("Send N garbage bytes before every answer."),
                                   QStringLiteral("N"));
    const QCommandLineOption stopAfter(QStringLiteral("stop-after"),
                                       QStringLiteral("Acknowledge N memory writes, then ignore "
                                                      "the rest."),
                                       QStringLiteral("N"));
    const QCommandLineOption vanishAfter(QStringLiteral("vanish-after"),
                                         QStringLiteral("Acknowledge N memory writes, then close "
                                                        "the port and exit."),
                                         QStringLiteral("N"));
    const QCommandLineOption vanishOnIdentity(
        QStringLiteral("vanish-on-identity"),
        QStringLiteral("Close the port and exit when the identity query arrives."));
    const QCommandLineOption repeatAcks(QStringLiteral("repeat-acks"),
                                        QStringLiteral("Acknowledge every memory write twice."));
    const QCommandLineOption doubleAck(
        QStringLiteral("double-ack"),
        QStringLiteral("Acknowledge memory write N (counting from 0) twice."), QStringLiteral("N"));
    const QCommandLineOption secondAckAfter(
        QStringLiteral("second-ack-after"),
        QStringLiteral("Hold the second acknowledgement of --double-ack back until N characters of "
                       "the next sentence have come in, then send it at once, long before that "
                       "sentence could have arrived (0: right behind the first)."),
        QStringLiteral("N"));
    const QCommandLineOption dropWrite(
        QStringLiteral("drop-write"),
        QStringLiteral("Neither keep nor acknowledge memory write N (counting from 0)."),
        QStringLiteral("N"));
    const QCommandLineOption trickle(QStringLiteral("trickle"),
                                     QStringLiteral("Send answers one byte at a time, MS "
                                                    "milliseconds apart."),
                                     QStringLiteral("MS"));
    const QCommandLineOption garbage(QStringLiteral("garbage"),
                                     QStringLiteral("Answer with N garbage bytes and CR LF "
                                                    "instead of a sentence."),
                                     QStringLiteral("N"));
    const QCommandLineOption flood(QStringLiteral("flood"),
                                   QStringLiteral("Answer with N bytes without CR LF instead of a "
                                                  "sentence."),
                                   QStringLiteral("N"));
    const QCommandLineOption faultsFrom(
        QStringLiteral("faults-from"),
        QStringLiteral("Apply --trickle, --garbage and --flood only to the acknowledgements from "
                       "memory write N on (counting from 0), not to every answer."),
        QStringLiteral("N"));
    const QCommandLineOption delay(QStringLiteral("delay"),
                                   QStringLiteral("Wait MS milliseconds before every answer."),
                                   QStringLiteral("MS"));
    const QCommandLineOption baud(
        QStringLiteral("baud"),
        QStringLiteral("Read and answer no faster than this line speed (10 bits per character): "
                       "no answer comes before its sentence could have arrived. Default 115200, "
                       "the instrument's; 0 answers at once, sooner than any instrument could."),
        QStringLiteral("RATE"));
    const QCommandLineOption saveDir(QStringLiteral("save-dir"),
                                     QStringLiteral("After every memory write, save the changed "
                                                    "block as DIR/bank<B>-block<N>.bin."),
                                     QStringLiteral("DIR"));
    parser.addOptions({model, firmware, serial, pilot, silent, wrong, lower, lfOnly, bang, noise,
                       stopAfter, vanishAfter, vanishOnIdentity, repeatAcks, doubleAck});
    parser.addOptions(
        {secondAckAfter, dropWrite, trickle, garbage, flood, faultsFrom, delay, baud, saveDir});
    // process() ends the program by itself for --help, --version and unknown options, so the code
    // below sees only a command line that parsed.
    parser.process(arguments);

    // Reads one numeric option. The fallback is stored without the range check, so -1 can mean
    // "off" inside the program although a user cannot enter it: --drop-write=-1 is refused, while
    // leaving the option out gives -1.
    const auto number = [&parser](const QCommandLineOption& option, int fallback, int& value) {
        if (!parser.isSet(option)) {
            value = fallback;
            return true;
        }
        bool ok = false;
        value = parser.value(option).toInt(&ok);
        if (!ok || value < 0) {
            std::fprintf(stderr, "vyxsim: --%s needs a number of 0 or more\n",
                         qPrintable(option.names().first()));
            return false;
        }
        return true;
    };
    Behaviour& b = options.behaviour;
    b.modelField = parser.value(model).toUtf8();
    b.version = parser.value(firmware).toUtf8();
    b.serial = parser.value(serial).toUtf8();
    b.pilot = parser.value(pilot).toUtf8();
    b.silent = parser.isSet(silent);
    b.wrongChecksum = parser.isSet(wrong);
    b.lowercaseChecksum = parser.isSet(lower);
    b.lfOnly = parser.isSet(lfOnly);
    b.bangStart = parser.isSet(bang);
    b.vanishOnIdentity = parser.isSet(vanishOnIdentity);
    b.repeatAcks = parser.isSet(repeatAcks);
    options.saveDir = parser.value(saveDir);
    // The chain stops at the first bad number, so one message is printed and the remaining values
    // keep their defaults; the caller must not use the options then.
    return number(noise, 0, b.noiseBytes) && number(stopAfter, -1, b.stopAfterWrites) &&
           number(vanishAfter, -1, b.vanishAfterWrites) &&
           number(doubleAck, -1, b.doubleAckWrite) && number(secondAckAfter, 0, b.secondAckAfter) &&
           number(dropWrite, -1, b.dropWrite) && number(trickle, 0, b.trickleMs) &&
           number(garbage, 0, b.garbageBytes) && number(flood, 0, b.floodBytes) &&
           number(faultsFrom, -1, b.faultsFromWrite) && number(delay, 0, options.delayMs) &&
           number(baud, vyx::SerialLink::InstrumentBaud, options.baud);
}

// Holds bytes back so they pass no faster than the line speed would carry them.
// Every time is rounded up: an answer must never come sooner than it could.
class Pacer
{
public:
    // The clock starts here because every time in the class is counted from this moment; the wire
    // begins free at 0.
    explicit Pacer(int baud) : m_baud(baud) { m_clock.start(); }
    // The characters take the wire after what it carries already.
    void carry(qsizetype characters)
    {
        // A busy wire queues the characters behind its load, an idle one starts now. At 9600 baud
        // and 10 bits per character, 96 characters take 100 ms: with the wire busy until 40 ms, a
        // call at 10 ms frees it at 140 ms, and a call at 60 ms at 160 ms. With baud 0 the time
        // stays 0 and nothing ever waits.
        if (m_baud > 0)
            m_wireFreeNs = qMax(m_wireFreeNs, m_clock.nsecsElapsed()) +
                           vyx::WireTime(characters, m_baud).count();
    }
    // Waits until everything carried has passed.
    void waitForWire()
    {
        // Negative when the wire has been free for a while. A positive rest is rounded up to whole
        // microseconds, so 1500 ns sleeps for 2, not 1.
        const qint64 wait = m_wireFreeNs - m_clock.nsecsElapsed();
        if (wait > 0)
            QThread::usleep(quint64((wait + 999) / 1000));
    }

private:
    int m_baud;
    QElapsedTimer m_clock;
    // The moment the wire is free again, in nanoseconds of m_clock. It only moves forward, and
    // incoming and outgoing characters both push it on.
    qint64 m_wireFreeNs = 0;
};

// write() may take only part of the bytes, so the loop continues from what is done and repeats a
// call that a signal interrupted. On any other error it returns false with errno still set for the
// caller's perror(); part of the bytes may already be out.
bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        done += n;
    }
    return true;
}

// The whole answer at once, or one byte at a time with a pause after each.
bool send(int fd, const QByteArray& bytes, int trickleMs)
{
    if (trickleMs <= 0)
        return writeAll(fd, bytes);
    // Each byte gets its own write, so the client can read it before the next one exists.
    for (const char byte : bytes) {
        if (!writeAll(fd, QByteArray(1, byte)))
            return false;
        QThread::msleep(ulong(trickleMs));
    }
    return true;
}

// Writes the whole block as it now stands, not just the chunk that changed, so the file matches
// the instrument's memory after each write. A failure is only reported; the simulation goes on.
void saveBlock(const QString& dir, int bank, int block, const QByteArray& bytes)
{
    const QString path =
        QDir(dir).filePath(QStringLiteral("bank%1-block%2.bin").arg(bank).arg(block));
    QString error;
    if (!vyx::replaceFile(path, bytes, &error))
        std::fprintf(stderr, "vyxsim: cannot save %s: %s\n", qPrintable(path), qPrintable(error));
}

// A raw pseudo-terminal. Its slave side stays open here as well, so that a
// client closing the port is no hang-up for the master side.
bool openTerminal(int& master, QByteArray& slavePath)
{
    // O_NOCTTY keeps the terminal from becoming this process's controlling terminal, which would
    // let it send signals here. The slave is opened the same way below.
    master = posix_openpt(O_RDWR | O_NOCTTY);
    // The slave can be opened only after grantpt() and unlockpt(), in this order.
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        return false;
    // ptsname() returns a buffer that a later call may overwrite; the assignment to the QByteArray
    // copies the path.
    slavePath = ptsname(master);
    const int slave = ::open(slavePath.constData(), O_RDWR | O_NOCTTY);
    termios settings{};
    if (slave < 0 || tcgetattr(slave, &settings) != 0)
        return false;
    // Without raw mode the terminal layer would echo the instrument's answers back to it,
    // translate CR and LF, and hold input until a line is complete.
    cfmakeraw(&settings);
    return tcsetattr(slave, TCSANOW, &settings) == 0;
}

// Serves until the instrument vanishes, which returns 0, or reading or writing fails, which
// returns 1; the value becomes the exit code. The reader, the pacer and the held answer live
// across reads, because a sentence may arrive in several pieces.
int serve(int master, Instrument& instrument, const Options& options)
{
    LineReader reader;
    Pacer pacer(options.baud);
    // An answer held back until enough of the next sentence has come in.
    QByteArray later;
    // Characters still to come before the held answer is due; it means something only while later
    // is not empty.
    qsizetype laterAfter = 0;
    char buffer[4096];
    for (;;) {
        // No timeout is needed: everything that happens here, the held answer included, is set off
        // by incoming bytes.
        pollfd pfd{master, POLLIN, 0};
        if (::poll(&pfd, 1, -1) < 0) {
            if (errno == EINTR)
                continue;
            return 1;
        }
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        // Neither error means the terminal is gone, so the loop goes back to waiting.
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n < 0) {
            std::perror("vyxsim: read");
            return 1;
        }
        // What was read takes its time on the wire. A sentence is taken in and
        // kept meanwhile; its answer waits for the wire.
        pacer.carry(n);
        // The held answer goes out at once, while the sentence that brought
        // it out is still on its way.
        laterAfter -= qMin<qsizetype>(n, laterAfter);
        if (!later.isEmpty() && laterAfter == 0) {
            // The held answer is booked on the wire but not waited for, so it leaves early while
            // later answers still queue behind it.
            pacer.carry(later.size());
            if (!writeAll(master, later)) {
                std::perror("vyxsim: write");
                return 1;
            }
            // Clearing marks the answer as sent; otherwise every further read would send it again.
            later.clear();
        }
        reader.append(QByteArrayView(buffer, n));
        QByteArray line;
        // One read can complete several sentences or none, so the reader is emptied before polling
        // again; an unfinished rest stays in it for the next read.
        for (auto state = reader.take(line); state != LineReader::State::Incomplete;
             state = reader.take(line)) {
            if (state == LineReader::State::Overflow) {
                printLine(QStringLiteral("OVERFLOW"));
                // Continuing takes the next line from the reader, so one overlong line does not
                // end the session.
                continue;
            }
            const Instrument::Outcome outcome = instrument.receive(line);
            printLine(outcome.report);
            // Returning ends the process, which closes the terminal: the client sees the device go
            // away, with no answer sent.
            if (outcome.vanish)
                return 0;
            // Saved before the acknowledgement is sent, so a client that has received it can
            // already look at the file.
            if (outcome.block >= 0 && !options.saveDir.isEmpty())
                saveBlock(options.saveDir, outcome.bank, outcome.block,
                          instrument.block(outcome.bank, outcome.block));
            // Kept before the check for an empty answer below. Counting begins with the next read,
            // since the current one was subtracted before its sentences were taken.
            if (!outcome.later.isEmpty()) {
                later = outcome.later;
                laterAfter = outcome.laterAfter;
            }
            // Silent, dropped, ignored and malformed cases end here, after their log line but
            // without delay or wire time.
            if (outcome.answer.isEmpty())
                continue;
            // The delay overlaps with the time the sentence still needs on the wire instead of
            // adding to it. If the sentence takes 100 ms and the delay is 30 ms, the answer is
            // booked from 100 ms on; with a delay of 150 ms it is booked from 150 ms.
            if (options.delayMs > 0)
                QThread::msleep(ulong(options.delayMs));
            pacer.carry(outcome.answer.size());
            // The answer's own characters are already booked, so the wait lasts until its last one
            // could have arrived; only then is it written.
            pacer.waitForWire();
            if (!send(master, outcome.answer, outcome.trickleMs)) {
                std::perror("vyxsim: write");
                return 1;
            }
        }
    }
}

} // namespace

// Exit code 2 stands for unusable options or save folder, 1 for a terminal that failed, and 0 for
// an instrument that vanished as asked.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vyxsim"));
    QCoreApplication::setApplicationVersion(vyx::VERSION);
    Options options;
    if (!parseOptions(QCoreApplication::arguments(), options))
        return 2;
    // Made before the terminal is opened, so a bad folder is reported before any client gets a
    // path to connect to.
    if (!options.saveDir.isEmpty() && !QDir().mkpath(options.saveDir)) {
        std::fprintf(stderr, "vyxsim: cannot make %s\n", qPrintable(options.saveDir));
        return 2;
    }
    int master = -1;
    QByteArray slavePath;
    if (!openTerminal(master, slavePath)) {
        std::perror("vyxsim: pseudo-terminal");
        return 1;
    }
    // Printed only once the terminal is unlocked and in raw mode, so a client may open it as soon
    // as it reads this first line.
    printLine(QString::fromLocal8Bit(slavePath));
    // One instrument lasts for the whole run: its memory and write counters carry on when a client
    // closes the port and opens it again.
    Instrument instrument(options.behaviour);
    return serve(master, instrument, options);
}
