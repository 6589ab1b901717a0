#include "support/httpserver.h"

#include "shell/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTcpSocket>
#include <QTimer>

namespace vyx::test {

TestHttpServer::TestHttpServer()
{
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        qFatal("test HTTP server: %s", qPrintable(m_server.errorString()));
    connect(&m_server, &QTcpServer::newConnection, this, &TestHttpServer::accept);
}

QString TestHttpServer::host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort());
}

void TestHttpServer::serve(const QByteArray& versionsFile)
{
    Answer answer;
    answer.body = versionsFile;
    setAnswer(answer);
}

void TestHttpServer::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
            request->append(socket->readAll());
            const qsizetype end = request->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QByteArray line = request->left(request->indexOf("\r\n"));
            request->remove(0, end + 4);
            m_requests << QString::fromLatin1(line.left(line.lastIndexOf(' ')));
            answer(socket, line.left(line.indexOf(' ')));
        });
    }
}

void TestHttpServer::answer(QTcpSocket* socket, const QByteArray& method)
{
    const Answer& a = m_answer;
    if (a.silent)
        return;
    QByteArray bytes = a.statusLine + "\r\n";
    for (const QByteArray& header : a.headers)
        bytes += header + "\r\n";
    if (a.contentLength)
        bytes += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n";
    bytes += "\r\n";
    if (method == "GET")
        bytes += a.body;
    const bool hold = method == "GET" && a.holdAfter >= 0;
    QTimer::singleShot(
        a.delayMs, socket,
        [this, socket = QPointer<QTcpSocket>(socket), bytes, hold, holdAfter = a.holdAfter] {
            if (!socket)
                return;
            if (hold) {
                socket->write(bytes.left(holdAfter));
                m_held.append({socket, bytes.mid(holdAfter)});
                return;
            }
            socket->write(bytes);
            socket->disconnectFromHost();
        });
}

void TestHttpServer::release()
{
    for (const auto& [socket, rest] : std::as_const(m_held)) {
        if (!socket)
            continue;
        socket->write(rest);
        socket->disconnectFromHost();
    }
    m_held.clear();
}

QString unusedHost()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("127.0.0.1:%1").arg(port);
}

void writeVersionsHost(const QString& host)
{
    const QString path = Settings::defaultPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Application/VersionsHost"), host);
    settings.sync();
}

} // namespace vyx::test
