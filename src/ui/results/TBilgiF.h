#pragma once

#include "case/CaseTypes.h"
#include "settlement/Settlement.h"

#include <QDialog>

#include <optional>

class MoneyEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// The data form shown before a new case: the deceased's particulars, the gross estate, the
// funeral costs and the debts, with a reminder of what is paid before the division.
class TBilgiF : public QDialog
{
    Q_OBJECT
public:
    explicit TBilgiF(QWidget *parent = nullptr);

    // What the form returns: the particulars as they stand when it closes, and the gross estate,
    // the funeral costs and the debts (plain digits, "0" for an empty field) only when "Devam Et"
    // closed it.
    struct Entry
    {
        Particulars particulars;
        std::optional<SettlementInput> estate;
    };
    // Shows the form empty and returns what the user entered.
    Entry ask();

signals:
    // An amount field refused what was typed or pasted; the message says why.
    void amountRefused(const QString &message);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Button1Click();
    // Sets every text of the form in the current language.
    void retranslate();

    QLineEdit *AdiSoyadi = nullptr, *TCno = nullptr, *AnneBabaAdi = nullptr, *DogumTarihi = nullptr,
              *OlumTarihi = nullptr, *OlumSaati = nullptr;
    MoneyEdit *Tutar = nullptr, *Techiz = nullptr, *Borc = nullptr;
    QPushButton *Button1 = nullptr;
    QLabel *m_title = nullptr;
    // Each field's label, in the order of the fields; then the reminder's lines and the note under
    // the amounts.
    QList<QLabel *> m_labels;
    QList<QLabel *> m_reminder;
    QLabel *m_mehir = nullptr;
    std::optional<SettlementInput> m_accepted;
};
