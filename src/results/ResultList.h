#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Calculation;

// The result list as texts: the header cells and pixel widths of its columns, one line per heir
// row of Hisse in "ORDER BY Tipi, MurisID, ID" order, then the "TOPLAM" line. Every line has 12
// cells (ID, MurisID, NO, VARİS TİPİ, EF, AS, RD, ZE, TH, PAYDA, YÜZDE %, HİSSE), or 16 with
// the answer columns MÜS, ÖS, EA, EV. The grid and the command line show these texts.
struct ResultTable
{
    QStringList headers;
    QList<int> widths;
    QList<QStringList> lines;
};

// Builds the list from the heir table and leaves the column sums in calc.ef/asa/red/ze.
// estateDigits is the estate value as plain digits (the hidden Edit5). Throws VarzunError on a
// database error or when a money cell is needed and the estate value is not plain digits.
ResultTable ListeAl_Turkce(Calculation &calc, const QString &estateDigits, bool withAnswerColumns);
