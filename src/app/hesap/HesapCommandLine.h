#pragma once

#include "settings/ProgramLanguage.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;
struct CaseDocument;
struct CaseState;
struct CaseHeir;
struct SettlementInput;

// The command-line calculator: reads heirs and options from the arguments (and a saved case file),
// enters them into a case session on a private in-memory database under the usual admission rules,
// runs the same calculation as the windows and prints the result list as a text table or as JSON.
// It needs no widgets.
class HesapCommandLine
{
public:
    enum ExitCode
    {
        Success = 0,
        CalculationFailed = 1,
        BadInput = 2,
        SaveFailed = 3
    };

    // One run with the arguments after the program name. Returns the exit code.
    int run(const QStringList &arguments, QTextStream &out, QTextStream &err);

    static QString usage();

private:
    struct Heir
    {
        qint64 code = 0;
        int count = 1;
        bool notMuslim = false, causedDeath = false, adoptedIn = false, givenAway = false;
        int person = 0; // "KOD=Q": person Q already in the case
        bool missing = false; // k: kayıp
        bool hunsa = false;   // h: cinsiyeti belirsiz, on the male kind of the pair
    };
    // What comes out of one estate: given before any --vefat for the first, after one for his.
    struct Deductions
    {
        QString funeral;      // --techiz
        QStringList debts;    // --borc, one per creditor
        QStringList bequests; // --vasiyet DEGER[@KIME], as written
        QString consent;      // --izin hepsi|yok|K,K...
        bool imameyn = false;
    };
    // --vefat P [--mal N] [--ayni-anda] and the heirs and deductions after it.
    struct Death
    {
        int person = 0;
        QString ownProperty = QStringLiteral("0");
        bool together = false;
        QList<Heir> heirs;
        Deductions deductions;
    };
    struct Options
    {
        bool yusuf = false, haceriye = false, json = false, explain = false, help = false;
        bool details = false; // --ayrinti: the engine's text under an error
        bool tmk = false;     // --tmk: the Civil Code's shares beside the Hanafi ones
        std::optional<QString> estate;
        Deductions deductions;
        QString caseFile; // --dosya: a saved case to start from
        QString gedcom;   // --gedcom: a genealogy file
        QString deceased; // --muris: the GEDCOM identifier of the deceased in it
        QString deathDate;    // --olum YYYY-AA-GG
        QString divisionDate; // --taksim YYYY-AA-GG
        QString saveTo;   // --kaydet: where to write the case
        QList<Heir> heirs;
        QList<Death> deaths;
        // Heirs not yet known: --cenin KOD, --cenin-sayisi N, --hunsa-gorusu (0 Ebu Hanife, 1 Ebu
        // Yusuf, 2 Muhammed).
        std::optional<qint64> unbornKind;
        std::optional<int> unbornCount;
        std::optional<int> hunsaView;
    };

    // The language --dil asks for, if any; a missing or unknown value sets `problem`.
    static std::optional<ProgramLanguage::Language> languageOf(const QStringList &arguments, QString &problem);
    // Fills the options or returns the Turkish message naming the offending argument.
    static QString parse(const QStringList &arguments, Options &options);
    static QString parseHeir(const QString &argument, Heir &heir);
    // --cenin, --cenin-sayisi and --hunsa-gorusu.
    static QString parseSupposition(const QString &option, const QString &value, Options &options);
    // Puts the funeral costs, debts, bequests, consent and view given for one estate into its
    // settlement (heirs named by their place among `heirs`), or returns the Turkish message naming
    // what is wrong.
    static QString applySettlement(const Deductions &deductions, const QList<CaseHeir> &heirs,
                                   SettlementInput &settlement);
    // The case the options describe: the family of a genealogy file or of a saved tree, or the heir
    // lists as a family. Returns the message and exit code of a refusal, or an empty message.
    static QString buildCase(const Options &options, CaseState &state, bool &tree, QTextStream &err, int &code);
    // The marks k and h of the command line's heirs on their persons (the last `given` of the first
    // list's `listed` persons).
    static void markListed(const Options &options, CaseState &state, int listed);
    // Adds the command line's heirs and deaths to a document of the heir lists (or refuses them).
    static QString addLists(const Options &options, CaseDocument &document, QTextStream &err, int &code);
};
