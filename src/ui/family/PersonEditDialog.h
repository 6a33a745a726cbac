#pragma once

#include "family/FamilyEdits.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// Asks what is known of a person, for a new relative or for one already in the family: name, sex,
// birth and death (in Turkish form, 15.01.2024, or a genealogy file's partial forms such as "1950" or
// "ABT 1950"), religion, a note, whether he caused the deceased's death and whether he is tied to his
// parents by adoption; for a new brother or sister, which parents he shares. A date that cannot be
// read keeps the window open with the reason.
class PersonEditDialog : public QDialog
{
    Q_OBJECT
public:
    // What the window is asked for.
    enum class Purpose
    {
        Edit,        // a person already in the family
        NewRelative, // a new father, mother, spouse, son or daughter: the sex is given
        NewSibling,  // a new brother or sister: the sex is given and the shared parents asked
        NewParent    // a new father or mother: no adoption to ask
    };

    struct Answer
    {
        PersonFields fields;
        bool causedDeath = false;
        bool adopted = false;
        SharedParents shared = SharedParents::Both;
    };

    explicit PersonEditDialog(QWidget *parent = nullptr);

    // Shows the window with the given values; nothing when the user cancels. `canCauseDeath`: the
    // person may have caused the deceased's death (not the deceased himself); `canBeAdopted`: he has
    // parents or will have them.
    std::optional<Answer> ask(const QString &caption, Purpose purpose, const Answer &start, bool canCauseDeath,
                              bool canBeAdopted);

    // The text a date field holds turned into a date; an error text for one that cannot be read.
    static std::optional<GenealogyDate> readDate(const QString &text, QString *error = nullptr);

private:
    void tryAccept();

    QLineEdit *m_name;
    QComboBox *m_sex;
    QLineEdit *m_birth;
    QLineEdit *m_death;
    QCheckBox *m_dead;
    QComboBox *m_religion;
    QCheckBox *m_causedDeath;
    QCheckBox *m_adopted;
    QCheckBox *m_unborn;
    QCheckBox *m_missing;
    QCheckBox *m_sexUnsettled;
    QComboBox *m_shared;
    QLabel *m_sharedLabel;
    QPlainTextEdit *m_note;
    QLabel *m_error;
    Answer m_answer;
};
