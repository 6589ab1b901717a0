// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/messages.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace vyx::fuzz {

// A broken property is a crash as far as the fuzzer is concerned: it keeps the
// input that broke it.
inline void require(bool holds, const char* property)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

inline QByteArrayView bytesOf(const uint8_t* data, size_t size)
{
    return QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Drawing pages needs a GUI application; the offscreen platform needs no display.
void startGuiApplication(int* argc, char*** argv);

// Counts the messages a decoder would show, answering nothing.
class CountingMessages : public Messages
{
public:
    int count = 0;
    void information(const QString&) override { ++count; }
    void error(const QString&) override { ++count; }
    void warning(const QString&) override { ++count; }
    bool confirm(const QString&) override { return ++count, false; }
    std::optional<QString> textInput(const QString&, const QString&, const QString&) override
    {
        return ++count, std::nullopt;
    }
};

} // namespace vyx::fuzz
