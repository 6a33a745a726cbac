/*
 * A modal dialog that asks which person of an imported family is the deceased. choose() fills the
 * table with one row per person, with the person's number stored under Qt::UserRole in every cell,
 * runs the dialog and reads the number from the selected row. filter() hides the rows whose name
 * does not contain the search text, compared in Turkish lower case, and moves the selection onto a
 * shown row. updateButton() enables OK only while a shown row is selected, so the button, Enter
 * and a double click can accept only a person the list shows.
 */
#include "GedcomImportDialog.h"

#include "family/HeirDerivation.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString folded(const QString &text)
{
    // Turkish rules map "I" to "ı" and "İ" to "i", so a search typed with either dotted or dotless
    // letters matches names the way a Turkish reader expects.
    return QLocale(QLocale::Turkish).toLower(text);
}

} // namespace

GedcomImportDialog::GedcomImportDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"GedcomImportDialog"_s);
    setWindowTitle(tr("GEDCOM İçe Aktar"));
    setModal(true);
    resize(640, 480);
    m_file = new QLabel;
    m_file->setObjectName(u"fileLabel"_s);
    m_file->setWordWrap(true);
    // The ampersand makes Alt+A a shortcut; through the buddy set below, it focuses the search
    // field.
    auto *searchLabel = new QLabel(tr("&Ara:"));
    m_search = new QLineEdit;
    m_search->setObjectName(u"searchEdit"_s);
    m_search->setAccessibleName(tr("Kişi ara"));
    m_search->setPlaceholderText(tr("Adın bir parçası"));
    m_search->setClearButtonEnabled(true);
    searchLabel->setBuddy(m_search);
    // The table starts with no rows; choose() sizes it to the family on each call.
    m_table = new QTableWidget(0, 4);
    m_table->setObjectName(u"personTable"_s);
    m_table->setAccessibleName(tr("Murisi seçin"));
    m_table->setHorizontalHeaderLabels({tr("Adı"), tr("Doğum"), tr("Ölüm"), tr("Kimlik")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // With this off, Tab leaves the table for the buttons instead of walking through its cells.
    m_table->setTabKeyNavigation(false);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setText(tr("Murisi Seç"));
    m_ok->setObjectName(u"okButton"_s);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Vazgeç"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(u"cancelButton"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_search, &QLineEdit::textChanged, this, &GedcomImportDialog::filter);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &GedcomImportDialog::updateButton);
    // A double click goes through the same test as the OK button, so it cannot accept a row the
    // button would refuse.
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this] {
        if (m_ok->isEnabled())
            accept();
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_file);
    auto *search = new QHBoxLayout;
    search->addWidget(searchLabel);
    search->addWidget(m_search);
    layout->addLayout(search);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
}

int GedcomImportDialog::choose(const Family &family, const QString &fileName)
{
    m_file->setText(
        tr("%1 dosyasında %2 kişi var. Mirası taksim edilecek kişiyi seçin.").arg(fileName).arg(family.persons.size()));
    // Clearing the contents and then resetting the row count lets one dialog be reused for another
    // file without rows left over from the last one.
    m_table->clearContents();
    m_table->setRowCount(int(family.persons.size()));
    int row = 0;
    for (const Person &p : family.persons) {
        // A person without a name gets a derived label instead, so no row is blank; the search
        // matches this first column, labels included.
        const QStringList cells{p.name.isEmpty() ? HeirDerivation::label(p) : p.name, p.birth.turkishText(),
                                p.death.turkishText(), p.xref};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            // Storing the number in every cell lets choose() read it from whichever selected item
            // comes first.
            item->setData(Qt::UserRole, p.id);
            m_table->setItem(row, c, item);
        }
        ++row;
    }
    m_search->clear();
    // Clearing the search only emits textChanged when it held text, so filter() is called here as
    // well; it shows every row, keeps the selection on a shown row and sets the button either way.
    filter({});
    m_search->setFocus();
    if (exec() != QDialog::Accepted)
        return 0;
    const QList<QTableWidgetItem *> chosen = m_table->selectedItems();
    // Single row selection means the first selected item belongs to the chosen row; an empty
    // selection also gives 0.
    return chosen.isEmpty() ? 0 : chosen.first()->data(Qt::UserRole).toInt();
}

void GedcomImportDialog::filter(const QString &text)
{
    // Spaces around the typed text are dropped so they alone do not hide every row.
    const QString wanted = folded(text.trimmed());
    int firstShown = -1;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        const bool show = wanted.isEmpty() || folded(m_table->item(r, 0)->text()).contains(wanted);
        m_table->setRowHidden(r, !show);
        if (show && firstShown < 0)
            firstShown = r;
    }
    // The selection follows the list: a hidden person is not chosen by Enter.
    const QList<QTableWidgetItem *> selected = m_table->selectedItems();
    // A still-visible selection is kept; otherwise the first shown row is selected, and when no
    // row is shown nothing is selected and OK stays disabled.
    if (selected.isEmpty() || m_table->isRowHidden(selected.first()->row())) {
        m_table->clearSelection();
        if (firstShown >= 0)
            m_table->selectRow(firstShown);
    }
    updateButton();
}

QList<int> GedcomImportDialog::shownPersons() const
{
    QList<int> out;
    // The numbers come from the first column in table order, skipping hidden rows.
    for (int r = 0; r < m_table->rowCount(); ++r) {
        if (!m_table->isRowHidden(r))
            out << m_table->item(r, 0)->data(Qt::UserRole).toInt();
    }
    return out;
}

void GedcomImportDialog::updateButton()
{
    const QList<QTableWidgetItem *> selected = m_table->selectedItems();
    m_ok->setEnabled(!selected.isEmpty() && !m_table->isRowHidden(selected.first()->row()));
}
