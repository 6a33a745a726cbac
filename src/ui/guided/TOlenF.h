#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

// The sex window of the step-by-step entry: was the deceased a man or a woman.
class TOlenF : public QDialog
{
    Q_OBJECT
public:
    explicit TOlenF(QWidget *parent = nullptr);

    // The answer after "Devam >": 1 man, 0 woman.
    int Olen() const { return m_olen; }

    QLabel *Label1 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;

    void FormShow();
    void Button1Click();
    void Button2Click();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Esc and closing cancel, as "Vazgeç" does.
    void reject() override;

private:
    // Sets every text of the window in the current language.
    void retranslate();

    int m_olen = 1;
};
