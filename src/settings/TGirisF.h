#pragma once

#include <QDialog>

class IUserPrompt;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Td;

// The language chooser: three title lines, a prompt, English / Turkish / Arabic and the two buttons.
// Its texts follow the language code of the main window; "İleri" stores the choice in Ayarlar.
class TGirisF : public QDialog
{
    Q_OBJECT
public:
    explicit TGirisF(QWidget *parent = nullptr);

    // Where the choice goes: the data module, the main window's language field and the prompt
    // that reports a storage failure. Set before every show.
    void setContext(Td *db, QLineEdit *languageField, IUserPrompt *prompt);

    void Button1Click();
    void Button2Click();

    QLabel *Label1 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void FormShow();
    void FormClose();
    // Writes the selected language into Ayarlar and the language field.
    void storeSelection();

    Td *m_db = nullptr;
    QLineEdit *m_language = nullptr;
    IUserPrompt *m_prompt = nullptr;
};
