#pragma once

#include "case/HeirRows.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// The selection window: edits the four eligibility answers of one heir line.
class TSecimF : public QDialog
{
    Q_OBJECT
public:
    explicit TSecimF(QWidget *parent = nullptr);

    // The line to edit: its kind decides which questions are offered, its answers tick the boxes.
    void setLine(int murisId, const QString &title, const HeirAnswers &answers);
    // The four boxes as they stand.
    HeirAnswers answers() const;

    QLabel *Label6 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr;
    QPushButton *Button1 = nullptr;

    void FormShow();
    void Button1Click();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // The window closes only through "Devam": Esc and closing do nothing.
    void reject() override {}

private:
    // Sets every text of the window in the current language.
    void retranslate();
    // A ticked box reads "Evet", an unticked one "Hayır".
    static void refreshCaption(QCheckBox *box);

    int m_kind = 0;
};
