#include "report/Berichtsdatei.h"

#include "report/TDatenAusgabe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace fitwerk {

namespace {

// A real folder (not a link to one) that belongs to us and that nobody else may enter.
bool Privat(const QByteArray& pfad)
{
    struct stat info {};
    return ::lstat(pfad.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & 077) == 0;
}

[[noreturn]] void Fehler(const QString& ordner)
{
    throw std::runtime_error(
        QCoreApplication::translate("Berichtsdatei",
                                    "Der Ordner „%1“ für temporäre Dateien ist nicht sicher: er gehört einem anderen "
                                    "Benutzer oder ist ein Verweis.")
            .arg(ordner)
            .toStdString());
}

// Makes the folder ours and private: a link or file of ours in its place is removed, a
// folder of ours that others may enter is closed. Anything that belongs to someone else
// is left alone and refused.
QString Eigener_Ordner(const QString& ordner)
{
    const QByteArray pfad = QFile::encodeName(ordner);
    struct stat info {};
    if (::lstat(pfad.constData(), &info) == 0 && info.st_uid == ::getuid()) {
        if (!S_ISDIR(info.st_mode))
            ::unlink(pfad.constData());
        else if ((info.st_mode & 077) != 0)
            ::chmod(pfad.constData(), 0700);
    }
    ::mkdir(pfad.constData(), 0700);
    if (!Privat(pfad))
        Fehler(ordner);
    return ordner;
}

} // namespace

QString Temporaerordner()
{
    const QString laufzeit = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!laufzeit.isEmpty() && Privat(QFile::encodeName(laufzeit)))
        return laufzeit;
    return Eigener_Ordner(QDir::tempPath() + QStringLiteral("/fitwerk-") + QString::number(::getuid()));
}

QString Berichtsdatei()
{
    return Temporaerordner() + QStringLiteral("/x.html");
}

QString Berichtsdatei_Schreiben(const TDatenAusgabe& ausgabe)
{
    const QString datei = Berichtsdatei();
    ausgabe.Seite_Schreiben(QFile::encodeName(datei).toStdString());
    return datei;
}

} // namespace fitwerk
