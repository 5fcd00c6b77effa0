#!/usr/bin/env python3
"""Whole processes on the same numbers: `fitwerk-cli fit` on a measurement file against
numpy's loadtxt + polyfit (degree 1) on a CSV file, run in turns, medians reported.
With --bericht also `fitwerk-cli report` against `fit` on the same file and on a
26-byte file that claims ten million points: the report, written as it is made, should
need no more memory than the fit. With --modelle the best-model search, the polynomial
of degree 10 and the spline on the same file, each as a ratio to the linear fit (the
goals: search at most 2, polynomial and spline at most 1.5).

    python3 bench/prozessvergleich.py [--build BUILD] [--punkte N] [--runden R] [--bericht] [--modelle]

numpy is looked for in python3 and in the system's /usr/bin/python3; without it only
Fitwerk's times are reported.
"""
import argparse
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time


def dateien_schreiben(ordner, n):
    """One noisy straight line, the same decimal texts in both files."""
    zufall = random.Random(42)
    xs = [repr(1.0 + 10.0 * i / n) for i in range(n)]
    ys = [repr(20.0 + 3.0 * float(x) + zufall.gauss(0.0, 0.5)) for x in xs]
    csv = os.path.join(ordner, "big.csv")
    tab = os.path.join(ordner, "big.tab")
    with open(csv, "w") as datei:
        datei.writelines(f"{x};{y}\n" for x, y in zip(xs, ys))
    with open(tab, "w", newline="") as datei:
        datei.write(f"[Daten]\r\nAnzahl={n}\r\n")
        datei.writelines(
            f"x{i}={x.replace('.', ',')}\r\ny{i}={y.replace('.', ',')}\r\na{i}=0\r\n"
            for i, (x, y) in enumerate(zip(xs, ys)))
        datei.write("\r\n[Einstellungen]\r\nDimensionX=X\r\nDimensiony=Y\r\nTitel=Messreihe\r\n\r\n"
                    "[Regression]\r\nArt=1\r\n\r\n")
    with open(os.path.join(ordner, "behauptet.tab"), "w", newline="") as datei:
        datei.write("[Daten]\r\nAnzahl=10000000\r\n")
    return tab, csv


def messen(befehl):
    """Wall time, CPU time (user + system) in seconds and peak resident memory in MiB."""
    anfang = time.perf_counter()
    prozess = subprocess.Popen(befehl, stdout=subprocess.DEVNULL)
    _, status, nutzung = os.wait4(prozess.pid, 0)
    wand = time.perf_counter() - anfang
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"{befehl[0]} endete mit {os.waitstatus_to_exitcode(status)}")
    return wand, nutzung.ru_utime + nutzung.ru_stime, nutzung.ru_maxrss / 1024


def numpy_python():
    for python in ("python3", "/usr/bin/python3"):
        try:
            if subprocess.run([python, "-c", "import numpy"], capture_output=True).returncode == 0:
                return python
        except FileNotFoundError:
            pass
    return None


def main():
    argumente = argparse.ArgumentParser()
    argumente.add_argument("--build", default="build")
    argumente.add_argument("--punkte", type=int, default=1_000_000)
    argumente.add_argument("--runden", type=int, default=5)
    argumente.add_argument("--bericht", action="store_true", help="auch report gegen fit")
    argumente.add_argument("--modelle", action="store_true", help="Suche, Polynom Grad 10 und Spline gegen linear")
    argumente.add_argument("--nur-dateien", metavar="ORDNER", help=argparse.SUPPRESS)
    a = argumente.parse_args()
    if a.nur_dateien:
        dateien_schreiben(a.nur_dateien, a.punkte)
        return
    cli = os.path.join(a.build, "src", "cli", "fitwerk-cli")
    python = numpy_python()
    with tempfile.TemporaryDirectory() as ordner:
        # Written by a process of its own: a child forked from a large parent would count
        # the parent's memory in its peak.
        subprocess.run([sys.executable, __file__, "--punkte", str(a.punkte), "--nur-dateien", ordner], check=True)
        tab, csv = os.path.join(ordner, "big.tab"), os.path.join(ordner, "big.csv")
        laeufe = {"fitwerk-cli fit big.tab": [cli, "fit", tab]}
        if a.bericht:
            behauptet, html = os.path.join(ordner, "behauptet.tab"), os.path.join(ordner, "bericht.html")
            laeufe["fitwerk-cli report big.tab"] = [cli, "report", tab, "-o", html]
            laeufe["fitwerk-cli fit behauptet.tab"] = [cli, "fit", behauptet]
            laeufe["fitwerk-cli report behauptet.tab"] = [cli, "report", behauptet, "-o", html]
        modelle = {"fitwerk-cli fit --mode 11": ["--mode", "11"],
                   "fitwerk-cli fit --mode 9 --degree 10": ["--mode", "9", "--degree", "10"],
                   "fitwerk-cli fit --mode 8": ["--mode", "8"]} if a.modelle else {}
        for name, optionen in modelle.items():
            laeufe[name] = [cli, "fit", tab] + optionen
        if python:
            laeufe["numpy loadtxt + polyfit big.csv"] = [
                python, "-c",
                f"import numpy; d=numpy.loadtxt({csv!r}, delimiter=';'); numpy.polyfit(d[:,0], d[:,1], 1)"]
        else:
            print("numpy ist nicht installiert: nur die Zeiten von fitwerk-cli")
        ergebnisse = {name: [] for name in laeufe}
        for _ in range(a.runden):
            for name, befehl in laeufe.items():
                ergebnisse[name].append(messen(befehl))
        print(f"{a.punkte} Punkte, {a.runden} Runden, Median (Wand s / CPU s / Spitze MiB);"
              f" big.tab {os.path.getsize(tab) / 2**20:.1f} MiB, big.csv {os.path.getsize(csv) / 2**20:.1f} MiB")
        mediane = {}
        for name, werte in ergebnisse.items():
            wand, cpu, spitze = (statistics.median(w[k] for w in werte) for k in range(3))
            mediane[name] = (wand, cpu, spitze)
            print(f"  {name:34s} {wand:7.3f} {cpu:7.3f} {spitze:8.1f}")
        numpy_lauf = "numpy loadtxt + polyfit big.csv"
        if numpy_lauf in mediane:
            (w1, c1, _), (w2, c2, _) = mediane["fitwerk-cli fit big.tab"], mediane[numpy_lauf]
            print(f"  Verhältnis Fitwerk / numpy: Wand {w1 / w2:.2f}, CPU {c1 / c2:.2f}")
        # Besides the ratio of the medians, the median of the ratios within a round: the
        # commands of one round run within a second, so a machine that drifts between a
        # fast and a slow phase changes both sides of such a ratio alike.
        linear = ergebnisse["fitwerk-cli fit big.tab"]
        for name in modelle:
            (w1, c1, _), (w0, c0, _) = mediane[name], mediane["fitwerk-cli fit big.tab"]
            je_runde = statistics.median(m[0] / l[0] for m, l in zip(ergebnisse[name], linear))
            print(f"  Verhältnis {name[16:]:22s} / linear: Wand {w1 / w0:.2f}, CPU {c1 / c0:.2f},"
                  f" Wand je Runde {je_runde:.2f}")
        for datei in ("big.tab", "behauptet.tab") if a.bericht else ():
            fit, report = mediane[f"fitwerk-cli fit {datei}"][2], mediane[f"fitwerk-cli report {datei}"][2]
            print(f"  Spitze report - fit, {datei}: {report - fit:+.1f} MiB")


if __name__ == "__main__":
    main()
