#include "app/Programmstart.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    return fitwerk::Programm_Ausfuehren(anwendung);
}
