#pragma once

#include "family/GenealogyDate.h"

#include <QDialog>
#include <QList>
#include <QPair>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// Asks what became known: the birth of the unborn child (how many sons and daughters; none for a
// stillbirth), the return of a missing person, or the judgment of his death with the judge's date.
// It returns the answer as a value; the caller records it in the session.
class OutcomeDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Kind
    {
        Birth,
        Returned,
        JudgedDead
    };
    struct Answer
    {
        Kind kind = Kind::Birth;
        int sons = 0;
        int daughters = 0;
        int person = 0;
        GenealogyDate date;
    };

    // `birth`: an unborn child waits; `missing`: the missing persons still unknown (number, name).
    OutcomeDialog(bool birth, const QList<QPair<int, QString>> &missing, QWidget *parent = nullptr);

    Answer answer() const;

private:
    void updateEnabled();
    void acceptChecked();

    QRadioButton *m_birth = nullptr;
    QRadioButton *m_returned = nullptr;
    QRadioButton *m_dead = nullptr;
    QSpinBox *m_sons = nullptr;
    QSpinBox *m_daughters = nullptr;
    QComboBox *m_person = nullptr;
    QLineEdit *m_date = nullptr;
    QLabel *m_error = nullptr;
};
