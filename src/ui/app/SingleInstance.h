#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class IUserPrompt;
class QLocalServer;
class QLockFile;

// One program per data folder. The first start holds a lock file in the folder and listens on a
// local socket named after the folder; a later start hands its command line to that program,
// which comes to the front, and ends without touching the data. A lock left by a program that no
// longer runs (killed, crashed) is taken over.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Claim
    {
        First,      // this program holds the folder
        HandedOver, // the running program has the arguments; this one ends
        AlreadyOpen // the running program could not be reached; the user has been told
    };

    explicit SingleInstance(QString dataFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock and listens for later starts, or hands the arguments over. Where no lock can
    // be made at all (a folder that cannot be written), the program starts anyway and its start-up
    // tells the user what is wrong with the folder.
    Claim claim(const QStringList &arguments, IUserPrompt &prompt);
    // How long a later start keeps trying to reach the first (which may itself be starting).
    void setHandOverTimeout(int milliseconds) { m_timeout = milliseconds; }

    static QString lockFilePath(const QString &dataFolder);
    static QString serverName(const QString &dataFolder);
    // Sends the arguments to the program listening under the name and waits for its receipt.
    static bool handOver(const QString &serverName, const QStringList &arguments, int timeoutMs);
    static QString alreadyOpenMessage();

signals:
    void argumentsReceived(const QStringList &arguments);

private:
    void listen();
    void receive();

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    int m_timeout = 5000;
};
