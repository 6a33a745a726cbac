/*
 * Runs the command-line calculator without widgets: the arguments after the program name go to one
 * HesapCommandLine run, whose exit code is returned, and an escaping standard exception becomes a
 * stderr message with CalculationFailed.
 */
#include "app/hesap/HesapCommandLine.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <exception>

// The command-line calculator's entry: no windows, an in-memory database, one run.
int main(int argc, char *argv[])
{
    // QCoreApplication::arguments() below reads the command line from this object, so it must be
    // built first.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("varzun-hesap"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        HesapCommandLine cli;
        return cli.run(QCoreApplication::arguments().mid(1), out, err);
    } catch (const std::exception &e) {
        err << QStringLiteral("varzun-hesap: beklenmeyen hata: ") << QString::fromLocal8Bit(e.what()) << Qt::endl;
        return HesapCommandLine::CalculationFailed;
    }
}
