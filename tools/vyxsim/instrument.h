// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMap>
#include <QPair>
#include <QString>

namespace vyx::sim {

// How the simulated instrument answers, and how it misbehaves.
struct Behaviour
{
    QByteArray modelField = "VELMORA VYX BT"; // field 1 of the identity reply as sent
    QByteArray version = "1.3.0";
    QByteArray serial = "100042";
    QByteArray pilot = "PILOT";
    bool silent = false;
    bool wrongChecksum = false;
    bool lowercaseChecksum = false;
    bool lfOnly = false;
    bool bangStart = false;        // "!" instead of "$"
    int noiseBytes = 0;            // garbage without CR LF before every answer
    int stopAfterWrites = -1;      // memory writes acknowledged before falling silent
    int vanishAfterWrites = -1;    // memory writes acknowledged before disappearing
    bool vanishOnIdentity = false; // disappear when asked who it is
    bool repeatAcks = false;       // acknowledge every memory write twice
    int doubleAckWrite = -1;       // acknowledge this memory write (from 0) twice
    int dropWrite = -1;            // neither keep nor acknowledge this memory write (from 0)
    // Characters of the next sentence that come in before the second
    // acknowledgement of doubleAckWrite goes out; 0: right behind the first.
    int secondAckAfter = 0;
    // Faults of the answers themselves; they hit every answer, or with
    // faultsFromWrite >= 0 only the acknowledgements from that memory write on.
    int trickleMs = 0;    // send an answer one byte at a time, this far apart
    int garbageBytes = 0; // answer with this many garbage bytes and CR LF instead
    int floodBytes = 0;   // answer with this many bytes and no CR LF at all instead
    int faultsFromWrite = -1;
};

// The instrument's side of the sentences: takes one received line and says what
// to send back; keeps what memory writes wrote, per bank and block.
class Instrument
{
public:
    // Largest block the simulator keeps; writes beyond it are refused.
    static constexpr int MaxBlockBytes = 64 * 1024;

    explicit Instrument(Behaviour behaviour) : m_behaviour(std::move(behaviour)) {}

    struct Outcome
    {
        QByteArray answer;   // bytes to send, empty for none
        QString report;      // one line for the simulator's output, empty for none
        bool vanish = false; // the device disappears instead of answering
        int trickleMs = 0;   // pause after each byte of the answer
        int bank = -1;       // the block a memory write changed, -1 for none
        int block = -1;
        // An answer held back until `laterAfter` characters of the next
        // sentence have arrived; empty for none.
        QByteArray later;
        int laterAfter = 0;
    };
    Outcome receive(const QByteArray& line);

    QByteArray block(int bank, int block) const { return m_blocks.value({bank, block}); }

private:
    Outcome memoryWrite(const QByteArray& line);
    QByteArray frame(const QByteArray& body) const;
    // The answer carrying `body` as the behaviour sends it, with its faults.
    Outcome answer(const QByteArray& body, const QString& report, bool faulty) const;

    Behaviour m_behaviour;
    QMap<QPair<int, int>, QByteArray> m_blocks;
    int m_writes = 0;   // kept and acknowledged
    int m_received = 0; // every well-formed memory write
};

} // namespace vyx::sim
