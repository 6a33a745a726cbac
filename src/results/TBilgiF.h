#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The data form shown before a new case: the deceased's particulars (kept only while the
// program runs) and the estate value, with a reminder of what is paid before the division.
class TBilgiF : public QDialog
{
    Q_OBJECT
public:
    explicit TBilgiF(QWidget *parent = nullptr);

    QLineEdit *AdiSoyadi = nullptr, *TCno = nullptr, *AnneBabaAdi = nullptr, *DogumTarihi = nullptr,
              *OlumTarihi = nullptr, *OlumSaati = nullptr, *Tutar = nullptr;
    QPushButton *Button1 = nullptr;

signals:
    // "Devam Et": the estate value as plain digits ("0" for an empty field).
    void estateAccepted(const QString &digits);
    // The estate field refused what was typed or pasted; the message says why.
    void estateRefused(const QString &message);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Button1Click();
};
