#pragma once

#include "guided/IStepAsker.h"
#include "guided/StepLines.h"

#include <QDialog>

#include <functional>

class IUserPrompt;
class QLabel;
class QPushButton;
class QSpinBox;
class QStatusBar;
class QTableWidget;
class TSecimF;

// The step window: asks how many heirs of one kind there are, lists them one line each and lets
// the user change each heir's four answers. It serves the question flow and, as a count prompt,
// the list double click; in both uses the caller stores what it returns.
class TAdimAdimF : public QDialog
{
    Q_OBJECT
public:
    explicit TAdimAdimF(QWidget *parent = nullptr);

    // Where a refused count is explained.
    void setUserPrompt(IUserPrompt *prompt) { m_prompt = prompt; }
    // The selection window that edits one line; without one the window uses its own.
    void setSelectionWindow(TSecimF *secim) { m_secim = secim; }
    // Run on "Vazgeç" and Esc: recomputes the shares of the rows entered so far and rebuilds the result list.
    void setRecompute(std::function<void()> recompute) { m_recompute = std::move(recompute); }

    // The inputs of one question, set before the window is shown.
    void prepare(const StepRequest &request);
    int count() const { return m_lines.count(); }
    // One entry per heir line, as confirmed.
    QList<HeirAnswers> answers() const { return m_lines.lines(); }

    QLabel *Label1 = nullptr;
    QSpinBox *SpinEdit1 = nullptr, *SpinEdit2 = nullptr, *SpinEdit3 = nullptr;
    QTableWidget *StringGrid1 = nullptr;
    QLabel *Label6 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
    QStatusBar *StatusBar1 = nullptr;

    void FormShow();
    void SpinEdit1Change();
    void StringGrid1DblClick();
    void Button1Click();
    void Button2Click();
    // Shows the lines as they stand.
    void ListeAl();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Esc cancels as "Vazgeç" does.
    void reject() override;
    // Space and Enter on a heir line open its answers.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Sets the window's own texts in the current language, and the lines' headers and cells.
    void retranslate();
    TSecimF *selectionWindow();
    void showLine(int line);

    StepLines m_lines;
    int m_kind = 0;
    int m_present = 0;
    IUserPrompt *m_prompt = nullptr;
    TSecimF *m_secim = nullptr;
    std::function<void()> m_recompute;
};
