#!/usr/bin/env python3
"""Whole processes on the same numbers: `fitwerk-cli fit` on a measurement file against
numpy's loadtxt + polyfit (degree 1) on a CSV file, run in turns, medians reported.

    python3 bench/prozessvergleich.py [--build BUILD] [--punkte N] [--runden R]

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
            mediane[name] = (wand, cpu)
            print(f"  {name:34s} {wand:7.3f} {cpu:7.3f} {spitze:8.1f}")
        if len(mediane) == 2:
            (w1, c1), (w2, c2) = mediane.values()
            print(f"  Verhältnis Fitwerk / numpy: Wand {w1 / w2:.2f}, CPU {c1 / c2:.2f}")


if __name__ == "__main__":
    main()
