#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QPushButton;
class QRadioButton;

// The language chooser: three title lines, a prompt, English / Turkish / Arabic and the two buttons.
// Its texts follow the current language code; "İleri" returns the choice to be stored.
class TGirisF : public QDialog
{
    Q_OBJECT
public:
    explicit TGirisF(QWidget *parent = nullptr);

    // Shows the chooser for the current code and returns the code chosen with "İleri" (0 English,
    // 1 Turkish, 2 Arabic), or nothing when it was cancelled. With no current code at all, closing
    // it returns the choice on screen as "İleri" would.
    std::optional<int> chooseLanguage(const QString &currentCode);

    void Button1Click();
    void Button2Click();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    // The window's title in the current language. The other texts are each language's own, in the
    // language of the code the chooser was opened with, whatever language is current.
    void retranslate();
    void FormShow();
    void FormClose();
    // Takes the selected language as the chooser's answer.
    void storeSelection();

    QLabel *Label1 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
    QString m_current;
    std::optional<int> m_chosen;
};
