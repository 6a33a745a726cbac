#pragma once

#include <QString>

#include <exception>

// The one error type of the core: a Turkish line for the user and the engine's detail
// (the SQL text and the driver's message, or the path and the system's reason).
// Core routines throw it; the window action that started the work catches it and reports it.
// An error of the database engine also keeps the engine's result code, so a caller can tell a
// file another program holds from a damaged one without reading the words.
class VarzunError : public std::exception
{
public:
    // What went wrong, where a caller must tell errors apart (never by their wording).
    enum class Kind
    {
        General,
        TooLarge // a division whose shares or denominators do not fit the share columns
    };

    VarzunError(QString message, QString detail = {}, int engineCode = 0)
        : m_message(std::move(message)), m_detail(std::move(detail)), m_engineCode(engineCode)
    {
    }
    VarzunError(Kind kind, QString message, QString detail = {})
        : m_kind(kind), m_message(std::move(message)), m_detail(std::move(detail))
    {
    }

    Kind kind() const { return m_kind; }

    const QString &message() const { return m_message; }
    const QString &detail() const { return m_detail; }
    // SQLite's result code of the failed statement; 0 when the error is not the engine's.
    int engineCode() const { return m_engineCode; }
    // Message and detail as one text for a message box or stderr.
    QString fullText() const { return m_detail.isEmpty() ? m_message : m_message + QStringLiteral("\n\n") + m_detail; }
    const char *what() const noexcept override { return "VarzunError"; }

private:
    Kind m_kind = Kind::General;
    QString m_message;
    QString m_detail;
    int m_engineCode = 0;
};
