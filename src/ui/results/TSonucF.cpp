/*
 * Shows report lines in an unwrapped plain-text editor and prints whatever the editor holds when
 * "Yazdır" is pressed. Printing goes through a replaceable factory, which is platformPrinter by
 * default and runs the print dialog. When the resulting device is a QtReportPrinter and a family
 * chart is set, the tree's pages are printed before the lines. A VarzunError from printing is
 * shown through the set prompt, or through a message box when none is set.
 */
#include "TSonucF.h"

#include "QtReportPrinter.h"
#include "results/ReportPrinting.h"
#include "storage/VarzunError.h"
#include "ui/common/MessageBoxPrompt.h"
#include "ui/family/FamilyTreePrint.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<IReportPrinter> platformPrinter(QWidget *parent)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), parent);
    dialog.setWindowTitle(TSonucF::tr("Yazdır"));
    // A cancelled dialog yields nullptr, and Button1Click then returns without printing or
    // reporting anything.
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    // The report's line step is laid out for this resolution (about 12 points a line).
    printer->setResolution(600);
    return std::make_unique<QtReportPrinter>(std::move(printer));
}

} // namespace

TSonucF::TSonucF(QWidget *parent) : QDialog(parent), m_printerFactory(&platformPrinter)
{
    setObjectName(u"SonucF"_s);
    setModal(true);
    resize(602, 441);
    setSizeGripEnabled(true);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves focus out of the editor instead of typing a tab; the report's own tab characters
    // come in through setReport.
    Memo1->setTabChangesFocus(true);

    Button1 = new QPushButton(this);
    Button1->setObjectName(u"Button1"_s);
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TSonucF::Button1Click);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Memo1, 1);
    layout->addWidget(Button1, 0, Qt::AlignRight);
    retranslate();
}

void TSonucF::retranslate()
{
    setWindowTitle(tr("Sonuç Göster"));
    Memo1->setAccessibleName(tr("Sonuç"));
    Button1->setText(tr("Yazdır"));
    Button1->setAccessibleName(tr("Yazdır"));
}

void TSonucF::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TSonucF::setReport(ResultReport::Kind kind, const QStringList &lines)
{
    m_kind = kind;
    Memo1->clear();
    // The tab after a label reaches just past the widest label, so the colons after it line up.
    const QFontMetrics metrics(Memo1->font());
    int widest = 0;
    // Only the text before a line's first tab counts. Example: labels 30 and 80 pixels wide put
    // the tab stop at 80 plus the width of two spaces.
    for (const QString &line : lines) {
        const qsizetype tab = line.indexOf(u'\t');
        if (tab >= 0)
            widest = qMax(widest, metrics.horizontalAdvance(line.left(tab)));
    }
    // Without any tab in the lines, the editor keeps the tab distance it already had.
    if (widest > 0)
        Memo1->setTabStopDistance(widest + metrics.horizontalAdvance(u"  "_s));
    Memo1->setPlainText(lines.join(u'\n'));
}

QStringList TSonucF::reportLines() const
{
    const QString text = Memo1->toPlainText();
    // An empty editor gives no lines at all, rather than the single empty line that split would
    // return.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

void TSonucF::Button1Click()
{
    MessageBoxPrompt fallback(this);
    // The fallback prompt lives on the stack only for this click, and is used only when no prompt
    // was set.
    IUserPrompt &prompt = m_prompt ? *m_prompt : static_cast<IUserPrompt &>(fallback);
    try {
        // Without a factory, nothing is printed.
        std::unique_ptr<IReportPrinter> printer = m_printerFactory ? m_printerFactory(this) : nullptr;
        if (!printer)
            return;
        // The tree needs a device that draws pictures: the platform printer (a test's recording
        // page takes the lines alone).
        if (auto *device = dynamic_cast<QtReportPrinter *>(printer.get()); device && m_chart)
            FamilyTreePrint::print(*device, *m_chart);
        // The lines go to the same device after the tree. The printer is destroyed when the try
        // block ends, whether it succeeds or throws.
        ReportPrinting::print(*printer, reportLines());
    } catch (const VarzunError &e) {
        prompt.showDetailedMessage(e.message(), e.detail());
    }
}
