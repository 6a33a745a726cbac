#pragma once

// What the start-up benchmark's child processes share: the clock, the figures they print, and
// the wait for the first painted frame of a window.

#include <QApplication>
#include <QTextStream>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace StartupFigures {

// The environment variable through which the benchmark tells a child when it started it.
inline constexpr char spawnedAtVariable[] = "VARZUN_BENCH_SPAWNED_NS";

// Nanoseconds on the monotonic clock, which parent and child processes share.
inline qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Nanoseconds of processor time this process has used: unlike the clock on the wall, it does
// not grow while other programs have the processor.
inline qint64 cpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// One start's figures, printed as "name milliseconds" lines for the benchmark to read: each phase
// on the wall clock and, as "name_cpu", in processor time.
class Figures
{
public:
    explicit Figures(qint64 mainNs) : m_mainNs(mainNs), m_lastNs(mainNs), m_lastCpuNs(cpuNs()) {}

    // The time since the previous mark, under a phase name.
    void mark(const char *phase)
    {
        const qint64 now = nowNs();
        const qint64 cpu = cpuNs();
        add(phase, now - m_lastNs);
        add(QByteArray(phase) + "_cpu", cpu - m_lastCpuNs);
        m_lastNs = now;
        m_lastCpuNs = cpu;
    }

    // The totals: since main() and since the benchmark started the process, and the processor
    // time of the whole process, loading included.
    void finish()
    {
        const qint64 now = nowNs();
        add("main", now - m_mainNs);
        add("cpu", cpuNs());
        const qint64 spawned = qEnvironmentVariable(spawnedAtVariable).toLongLong();
        if (spawned > 0)
            add("total", now - spawned);
        std::fputs(m_text.toUtf8().constData(), stdout);
        std::fflush(stdout);
    }

private:
    void add(const QByteArray &name, qint64 ns) { m_out << name << ' ' << double(ns) / 1e6 << '\n'; }

    qint64 m_mainNs;
    qint64 m_lastNs;
    qint64 m_lastCpuNs;
    QString m_text;
    QTextStream m_out{&m_text};
};

// Shows the window and returns once it has painted its first frame: the paint events of one
// frame are all delivered while a single update request is handled.
class FirstFrame : public QObject
{
public:
    explicit FirstFrame(QWidget *window) : m_window(window) { qApp->installEventFilter(this); }
    ~FirstFrame() override { qApp->removeEventFilter(this); }

    void showAndWait()
    {
        m_window->show();
        while (!m_painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (widget && widget->window() == m_window)
                m_painted = true;
        }
        return false;
    }

private:
    QWidget *m_window;
    bool m_painted = false;
};

} // namespace StartupFigures
