// SPDX-License-Identifier: GPL-3.0-or-later
// The versions file's HTTP answers taken apart: whatever the server sends, a
// complete body is never over the bound, a refusal says why, an answer once
// decided stays decided, and the bytes cut at any point (the socket hands them
// over as they come) read exactly as the bytes whole.
#include "fuzzsupport.h"
#include "shell/httpresponse.h"

using namespace vyx;
using vyx::fuzz::require;
using State = HttpResponse::State;

namespace {

// The first bytes steer the run: the request answered, whether the
// connection ends after the answer, and where the answer is cut.
constexpr qsizetype ControlBytes = 3;

struct Run
{
    HttpResponse::Method method;
    bool closed;
    QByteArrayView answer;
};

void check(const HttpResponse& response, bool closed)
{
    const State state = response.state();
    require(!closed || state != State::NeedsMore, "an ended connection ends the answer");
    require((state == State::NotUnderstood) == !response.fault().isEmpty(),
            "a fault is named exactly when the answer was not understood");
    require(response.body().size() <= HttpResponse::MAX_BODY, "a body is never over MAX_BODY");
    if (state == State::Complete) {
        require(response.headDone(), "a complete answer has its head");
        require(response.body().isEmpty() || response.succeeded(),
                "a body comes only with a success");
    }
}

bool sameOutcome(const HttpResponse& a, const HttpResponse& b)
{
    return a.state() == b.state() && a.headDone() == b.headDone() && a.headSize() == b.headSize() &&
           a.status() == b.status() && a.headerLines() == b.headerLines() && a.body() == b.body() &&
           a.fault() == b.fault();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView input = fuzz::bytesOf(data, size);
    const auto control = [&](qsizetype i) { return i < input.size() ? quint8(input[i]) : 0; };
    const Run run{control(0) & 1 ? HttpResponse::Method::Head : HttpResponse::Method::Get,
                  (control(0) & 2) != 0, input.sliced(qMin(ControlBytes, input.size()))};
    const qsizetype cut = (control(1) | control(2) << 8) % (run.answer.size() + 1);

    HttpResponse whole(run.method);
    whole.feed(run.answer);
    if (run.closed)
        whole.end();
    check(whole, run.closed);

    HttpResponse pieces(run.method);
    pieces.feed(run.answer.first(cut));
    pieces.feed(run.answer.sliced(cut));
    if (run.closed)
        pieces.end();
    require(sameOutcome(whole, pieces), "an answer cut anywhere reads as the answer whole");

    if (whole.state() != State::NeedsMore) {
        const HttpResponse decided = whole;
        whole.feed(run.answer);
        whole.end();
        require(sameOutcome(whole, decided), "a decided answer takes no more bytes");
    }
    return 0;
}
