#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace fitwerk::test {

// A small HTTP server on 127.0.0.1 in the test's own thread: it answers from a table of
// paths whenever an event loop turns, so a program that waits for a reply in a local
// event loop is served meanwhile. Every connection closes after its answer.
class Testserver final {
public:
    struct Seite {
        int Status = 200;
        QByteArray Inhalt;
        bool Mit_Laenge = true; // without Content-Length the answer ends with the connection
        bool Anhalten = false;  // headers and half the body, then silence
        QByteArray Ziel;        // Location of a redirect (Status 302)
    };
    static Seite Datei(const QByteArray& inhalt)
    {
        Seite seite;
        seite.Inhalt = inhalt;
        return seite;
    }
    static Seite Fehler(int status)
    {
        Seite seite = Datei("Fehler " + QByteArray::number(status));
        seite.Status = status;
        return seite;
    }
    static Seite Weiterleitung(const QByteArray& ziel)
    {
        Seite seite;
        seite.Status = 302;
        seite.Ziel = ziel;
        return seite;
    }
    struct Anfrage {
        QByteArray Methode;
        QByteArray Pfad;
        QByteArray Kopf; // the header lines as received
    };

    Testserver()
    {
        EXPECT_TRUE(Server->listen(QHostAddress::LocalHost));
        QObject::connect(Server.get(), &QTcpServer::newConnection, Server.get(), [this] {
            while (QTcpSocket* verbindung = Server->nextPendingConnection())
                QObject::connect(verbindung, &QTcpSocket::readyRead, verbindung, [this, verbindung] {
                    Lesen(verbindung);
                });
        });
    }
    Testserver(const Testserver&) = delete;
    Testserver& operator=(const Testserver&) = delete;

    // The server's root, ending in "/".
    QString Adresse() const { return QStringLiteral("http://127.0.0.1:%1/").arg(Server->serverPort()); }

    QHash<QByteArray, Seite> Seiten;
    std::vector<Anfrage> Anfragen;
    // Called for each request before it is answered.
    std::function<void(const Anfrage&)> Bei_Anfrage;

    // "HEAD /pfad" lines of all requests, in order. A request that the client sends again
    // at once (HTTP clients repeat one whose connection closed early) counts once.
    QStringList Protokoll() const
    {
        QStringList zeilen;
        for (const Anfrage& a : Anfragen) {
            const QString zeile = QString::fromLatin1(a.Methode + ' ' + a.Pfad);
            if (zeilen.isEmpty() || zeilen.constLast() != zeile)
                zeilen << zeile;
        }
        return zeilen;
    }

private:
    void Lesen(QTcpSocket* verbindung)
    {
        QByteArray puffer = verbindung->property("puffer").toByteArray() + verbindung->readAll();
        verbindung->setProperty("puffer", puffer);
        const qsizetype ende = puffer.indexOf("\r\n\r\n");
        if (ende < 0 || verbindung->property("beantwortet").toBool())
            return;
        verbindung->setProperty("beantwortet", true);
        const QByteArray erste = puffer.left(puffer.indexOf("\r\n"));
        const QList<QByteArray> teile = erste.split(' ');
        Anfrage anfrage{teile.value(0), teile.value(1), puffer.left(ende)};
        Anfragen.push_back(anfrage);
        if (Bei_Anfrage)
            Bei_Anfrage(anfrage);
        Antworten(verbindung, anfrage);
    }

    void Antworten(QTcpSocket* verbindung, const Anfrage& anfrage)
    {
        Seite seite;
        if (const auto gefunden = Seiten.constFind(anfrage.Pfad); gefunden != Seiten.cend())
            seite = *gefunden;
        else
            seite = Fehler(404);
        QByteArray antwort = "HTTP/1.1 " + QByteArray::number(seite.Status) +
                             (seite.Status == 200   ? " OK"
                              : seite.Status == 302 ? " Found"
                              : seite.Status == 404 ? " Not Found"
                                                    : " Error") +
                             "\r\nConnection: close\r\nContent-Type: application/octet-stream\r\n";
        if (!seite.Ziel.isEmpty())
            antwort += "Location: " + seite.Ziel + "\r\n";
        if (seite.Mit_Laenge)
            antwort += "Content-Length: " + QByteArray::number(seite.Inhalt.size()) + "\r\n";
        antwort += "\r\n";
        if (anfrage.Methode != "HEAD")
            antwort += seite.Anhalten ? seite.Inhalt.left(seite.Inhalt.size() / 2) : seite.Inhalt;
        verbindung->write(antwort);
        if (!seite.Anhalten)
            verbindung->disconnectFromHost();
    }

    // Last member: goes first, with its connections, while the rest still exists.
    std::unique_ptr<QTcpServer> Server = std::make_unique<QTcpServer>();
};

} // namespace fitwerk::test
