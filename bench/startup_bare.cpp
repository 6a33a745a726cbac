// The reference of the start-up benchmark: a bare QMainWindow of the program's size, in a program
// that links QtWidgets only, started and measured like the real program.

#include "StartupFigures.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    StartupFigures::Figures figures(StartupFigures::nowNs());
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1010, 613);
    StartupFigures::FirstFrame(&window).showAndWait();
    figures.finish();
    return 0;
}
