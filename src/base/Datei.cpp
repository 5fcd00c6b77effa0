#include "base/Datei.h"

#include "base/Uebersetzung.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fitwerk {

namespace {

std::string Lesefehler(const std::string& pfad)
{
    return Eingesetzt(Uebersetzt("Datei", "Die Datei „%1“ kann nicht gelesen werden."), {pfad});
}

std::string Schreibfehler(const std::string& pfad)
{
    return Eingesetzt(Uebersetzt("Datei", "Die Datei „%1“ kann nicht geschrieben werden."), {pfad});
}

std::string Ordner_von(const std::string& pfad)
{
    const auto pos = pfad.find_last_of('/');
    if (pos == std::string::npos)
        return ".";
    if (pos == 0)
        return "/";
    return pfad.substr(0, pos);
}

bool Alles_Schreiben(int fd, std::string_view inhalt)
{
    while (!inhalt.empty()) {
        const ssize_t n = ::write(fd, inhalt.data(), inhalt.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        inhalt.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

bool Datei_Existiert(const std::string& pfad)
{
    struct stat info {};
    return ::stat(pfad.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

Dateistand Datei_Stand(const std::string& pfad)
{
    struct stat info {};
    Dateistand stand;
    if (::stat(pfad.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return stand;
    stand.Vorhanden = true;
    stand.Groesse = static_cast<long long>(info.st_size);
    stand.Zeit_ns = static_cast<long long>(info.st_mtim.tv_sec) * 1'000'000'000LL + info.st_mtim.tv_nsec;
    return stand;
}

std::string Datei_Anfang(const std::string& pfad, std::size_t anzahl)
{
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::string anfang(anzahl, '\0');
    std::size_t gelesen = 0;
    while (gelesen < anzahl) {
        const ssize_t n = ::read(fd, anfang.data() + gelesen, anzahl - gelesen);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        gelesen += static_cast<std::size_t>(n);
    }
    ::close(fd);
    anfang.resize(gelesen);
    return anfang;
}

namespace {

// Opens the file, tells its size, then hands it over in pieces as they are read.
void Lesen(const std::string& pfad, std::size_t stueck, const std::function<void(std::size_t)>& groesse,
           const std::function<void(std::string_view)>& f)
{
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw EDateifehler(Lesefehler(pfad));
    struct Schliessen {
        int fd;
        ~Schliessen() { ::close(fd); }
    } schliessen{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        throw EDateifehler(Lesefehler(pfad));
    groesse(static_cast<std::size_t>(info.st_size));
    std::vector<char> puffer(std::max<std::size_t>(stueck, 1));
    for (;;) {
        const ssize_t n = ::read(fd, puffer.data(), puffer.size());
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw EDateifehler(Lesefehler(pfad));
        }
        f(std::string_view(puffer.data(), static_cast<std::size_t>(n)));
    }
}

} // namespace

std::string Datei_Lesen(const std::string& pfad)
{
    std::string inhalt;
    Lesen(pfad, std::size_t{1} << 16, [&inhalt](std::size_t groesse) { inhalt.reserve(groesse); },
          [&inhalt](std::string_view stueck) { inhalt += stueck; });
    return inhalt;
}

void Datei_Stueckweise_Lesen(const std::string& pfad, std::size_t stueck,
                             const std::function<void(std::string_view)>& f, const Fortschritt& fortschritt)
{
    std::size_t gesamt = 0;
    std::size_t gelesen = 0;
    Lesen(pfad, stueck, [&gesamt](std::size_t groesse) { gesamt = groesse; },
          [&](std::string_view text) {
              f(text);
              gelesen += text.size();
              if (fortschritt && !fortschritt(gelesen, std::max(gesamt, gelesen)))
                  throw EAbgebrochen();
          });
}

void Datei_Schreiben(const std::string& pfad, std::string_view inhalt)
{
    Datei_Schreiben(pfad, std::vector<std::string_view>{inhalt});
}

void Datei_Schreiben(const std::string& pfad, const std::vector<std::string_view>& stuecke)
{
    Datei_Strom_Schreiben(pfad, [&stuecke](const Dateistrom& schreiben) {
        for (const std::string_view s : stuecke)
            schreiben(s);
    });
}

void Datei_Strom_Schreiben(const std::string& pfad, const std::function<void(const Dateistrom&)>& erzeugen)
{
    std::string vorlage = Ordner_von(pfad) + "/.fitwerk-XXXXXX";
    const int fd = ::mkstemp(vorlage.data());
    if (fd < 0)
        throw EDateifehler(Schreibfehler(pfad));
    // Until the rename, every way out closes and removes the temporary file.
    struct Aufraeumen {
        int fd;
        const std::string& vorlage;
        bool offen = true;
        bool fertig = false;
        ~Aufraeumen()
        {
            if (offen)
                ::close(fd);
            if (!fertig)
                ::unlink(vorlage.c_str());
        }
    } aufraeumen{fd, vorlage};

    // An existing file keeps its permissions; a new one gets the usual 0666 & ~umask.
    struct stat info {};
    mode_t modus = 0;
    if (::stat(pfad.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            throw EDateifehler(Schreibfehler(pfad));
        modus = info.st_mode & 07777;
    } else {
        const mode_t maske = ::umask(0);
        ::umask(maske);
        modus = 0666 & ~maske;
    }
    if (::fchmod(fd, modus) != 0)
        throw EDateifehler(Schreibfehler(pfad));

    erzeugen([&](std::string_view stueck) {
        if (!Alles_Schreiben(fd, stueck))
            throw EDateifehler(Schreibfehler(pfad));
    });
    const bool ok = ::fsync(fd) == 0;
    aufraeumen.offen = false;
    if (::close(fd) != 0 || !ok || std::rename(vorlage.c_str(), pfad.c_str()) != 0)
        throw EDateifehler(Schreibfehler(pfad));
    aufraeumen.fertig = true;
}

} // namespace fitwerk
