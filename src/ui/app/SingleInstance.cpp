#include "SingleInstance.h"

#include "case/IUserPrompt.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// A hand-over: this word, then the arguments; the receiver answers with one byte.
constexpr quint32 handOverMagic = 0x56525A31; // "VRZ1"
constexpr char receipt = '1';
// No command line is this long; anything longer is not a hand-over.
constexpr qint64 largestMessage = 1 << 20;

// The receiving program runs elsewhere: relative paths are resolved here, where they were typed.
QStringList absoluteArguments(const QStringList &arguments)
{
    QStringList result;
    for (const QString &a : arguments)
        result << (a.startsWith(u'-') || QFileInfo(a).isAbsolute() ? a : QDir::current().absoluteFilePath(a));
    return result;
}

} // namespace

SingleInstance::SingleInstance(QString dataFolder, QObject *parent) : QObject(parent), m_folder(std::move(dataFolder))
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockFilePath(const QString &dataFolder)
{
    return dataFolder + u"/Varzun.lock"_s;
}

QString SingleInstance::serverName(const QString &dataFolder)
{
    // The same folder reached by another spelling (a symbolic link) gives the same name.
    const QString canonical = QFileInfo(dataFolder).canonicalFilePath();
    const QByteArray key = (canonical.isEmpty() ? QDir::cleanPath(dataFolder) : canonical).toUtf8();
    return u"varzun-"_s + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
}

QString SingleInstance::alreadyOpenMessage()
{
    return QCoreApplication::translate("SingleInstance",
                                       "Varzun programı bu veri klasörüyle zaten açık, ancak açık olan programa "
                                       "ulaşılamadı.\n\nAçık olan Varzun penceresini kullanın ya da onu kapatıp "
                                       "programı yeniden başlatın. Bu ikinci program verilere dokunmadan kapanıyor.");
}

SingleInstance::Claim SingleInstance::claim(const QStringList &arguments, IUserPrompt &prompt)
{
    QDir().mkpath(m_folder);
    m_lock = std::make_unique<QLockFile>(lockFilePath(m_folder));
    // The lock is held for the whole run: only a holder that no longer runs makes it stale, never its age.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        listen();
        return Claim::First;
    }
    if (m_lock->error() != QLockFile::LockFailedError) {
        m_lock.reset();
        return Claim::First;
    }
    if (handOver(serverName(m_folder), absoluteArguments(arguments), m_timeout))
        return Claim::HandedOver;
    prompt.showMessage(alreadyOpenMessage());
    return Claim::AlreadyOpen;
}

void SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = serverName(m_folder);
    // A socket file left by a program that was killed: holding the lock, this program is the only owner.
    QLocalServer::removeServer(name);
    // Without a server later starts cannot hand over; they then tell the user the program is open.
    if (m_server->listen(name))
        connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::receive);
}

void SingleInstance::receive()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() > largestMessage) {
                socket->abort();
                return;
            }
            QDataStream in(socket);
            in.setVersion(QDataStream::Qt_6_0);
            in.startTransaction();
            quint32 magic = 0;
            QStringList arguments;
            in >> magic >> arguments;
            if (!in.commitTransaction())
                return; // the rest is still on its way
            if (magic != handOverMagic) {
                socket->abort();
                return;
            }
            // The receipt first, so that the other program can end at once.
            socket->write(&receipt, 1);
            socket->flush();
            socket->disconnectFromServer();
            emit argumentsReceived(arguments);
        });
    }
}

bool SingleInstance::handOver(const QString &serverName, const QStringList &arguments, int timeoutMs)
{
    QByteArray message;
    {
        QDataStream out(&message, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << handOverMagic << arguments;
    }
    const QDeadlineTimer deadline(timeoutMs);
    // An event loop rather than blocking waits: the receiver may live in this very thread.
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        QEventLoop loop;
        bool received = false;
        bool finished = false; // a failure to connect is reported before the loop would run
        const auto finish = [&] {
            finished = true;
            loop.quit();
        };
        connect(&socket, &QLocalSocket::connected, &loop, [&] { socket.write(message); });
        connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
            received = socket.read(1) == QByteArray(1, receipt);
            finish();
        });
        connect(&socket, &QLocalSocket::errorOccurred, &loop, finish);
        QTimer::singleShot(std::max<qint64>(deadline.remainingTime(), 0), &loop, &QEventLoop::quit);
        socket.connectToServer(serverName);
        if (!finished)
            loop.exec();
        if (received)
            return true;
        const auto error = socket.error();
        if (error != QLocalSocket::ServerNotFoundError && error != QLocalSocket::ConnectionRefusedError)
            return false; // reached, but no receipt
        // The first program may still be starting: try again shortly.
        QEventLoop pause;
        QTimer::singleShot(std::min<qint64>(100, std::max<qint64>(deadline.remainingTime(), 0)), &pause,
                           &QEventLoop::quit);
        pause.exec();
    }
    return false;
}
