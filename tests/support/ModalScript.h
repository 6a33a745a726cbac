#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

// Answers modal windows as they open: every dialog shown runs the next scripted action for its
// object name, queued so that it runs inside the dialog's own event loop. The action must close
// the dialog; an unexpected dialog is recorded and closed, so a faulty flow cannot hang a test.
class ModalScript : public QObject
{
public:
    using Action = std::function<void(QDialog *)>;

    ModalScript() { qApp->installEventFilter(this); }
    ~ModalScript() override { qApp->removeEventFilter(this); }

    void expect(const QString &objectName, Action action) { m_steps.append({objectName, std::move(action)}); }
    bool finished() const { return m_steps.isEmpty(); }

    QStringList shown;    // object names of the dialogs that opened, in order
    QStringList failures; // dialogs that opened out of turn

    // The widget a key press reaches: the application's focus, or the dialog's own focus widget.
    static QWidget *focusIn(QDialog *dialog)
    {
        QWidget *w = QApplication::focusWidget();
        if (w && w->window() == dialog)
            return w;
        return dialog->focusWidget() ? dialog->focusWidget() : dialog;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *dialog = qobject_cast<QDialog *>(watched); dialog && dialog->isWindow()) {
                QPointer<QDialog> guard(dialog);
                QTimer::singleShot(0, this, [this, guard] { run(guard); });
            }
        }
        return false;
    }

private:
    struct Step
    {
        QString name;
        Action action;
    };

    void run(const QPointer<QDialog> &dialog)
    {
        if (!dialog || !dialog->isVisible())
            return;
        shown << dialog->objectName();
        if (m_steps.isEmpty() || m_steps.first().name != dialog->objectName()) {
            failures << dialog->objectName() + QStringLiteral(" out of turn");
            dialog->done(QDialog::Rejected);
            return;
        }
        const Step step = m_steps.takeFirst();
        // Keys reach the dialog as a user's would only once it is the active window.
        if (!QTest::qWaitForWindowActive(dialog))
            failures << dialog->objectName() + QStringLiteral(" not active");
        if (dialog && dialog->isVisible())
            step.action(dialog);
    }

    QList<Step> m_steps;
};
