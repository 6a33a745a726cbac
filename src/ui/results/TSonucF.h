#pragma once

#include "results/FamilyChart.h"

#include <optional>

#include "results/ResultReport.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class IReportPrinter;
class IUserPrompt;
class QPlainTextEdit;
class QPushButton;

// The result window: the division as an editable text report, and its printing.
class TSonucF : public QDialog
{
    Q_OBJECT
public:
    // Opens the platform's print dialog (a printer or a PDF file); nullptr when cancelled.
    using PrinterFactory = std::function<std::unique_ptr<IReportPrinter>(QWidget *parent)>;

    explicit TSonucF(QWidget *parent = nullptr);

    void setPrompt(IUserPrompt *prompt) { m_prompt = prompt; }
    void setPrinterFactory(PrinterFactory factory) { m_printerFactory = std::move(factory); }

    // Empties the memo and fills it with the report of this kind.
    void setReport(ResultReport::Kind kind, const QStringList &lines);
    ResultReport::Kind reportKind() const { return m_kind; }
    // The memo's current lines, as the user may have edited them.
    QStringList reportLines() const;
    // The family drawn with its shares, printed on the pages before the report's lines (none: the
    // lines alone).
    void setFamilyChart(std::optional<FamilyChart> chart) { m_chart = std::move(chart); }

    // "Yazdır": prints the memo's lines. A printer that fails is reported; the window and its
    // text stay as they were.
    void Button1Click();

protected:
    void changeEvent(QEvent *event) override;

private:
    // Sets the window's own texts in the current language (the report is the session's, in the
    // language it was made in).
    void retranslate();

    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *Button1 = nullptr;
    ResultReport::Kind m_kind = ResultReport::Kind::Summary;
    IUserPrompt *m_prompt = nullptr;
    PrinterFactory m_printerFactory;
    std::optional<FamilyChart> m_chart;
};
