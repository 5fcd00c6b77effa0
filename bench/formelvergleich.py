#!/usr/bin/env python3
"""A Gauss peak with four parameters on N noisy points, fitted as whole processes:
`fitwerk-cli fit --modell gauss` (start values from the data) against SciPy's curve_fit
given start values from the same kind of reasoning (the tallest point, the half width).
Both read the same numbers; the script prints the medians and the ratio Fitwerk/SciPy.

    python3 bench/formelvergleich.py [--build BUILD] [--punkte N] [--runden R]

SciPy is looked for in python3 and in the system's /usr/bin/python3.
"""
import argparse
import math
import os
import random
import statistics
import subprocess
import tempfile
import time

SCIPY_FIT = r"""
import sys, numpy as np
from scipy.optimize import curve_fit
x, y = np.loadtxt(sys.argv[1], delimiter=';', unpack=True)
def f(x, y0, A, xc, w):
    return y0 + A*np.exp(-(x - xc)**2/(2*w**2))
i = int(np.argmax(y)); y0 = min(y[0], y[-1]); A = y[i] - y0
ueber = np.nonzero(y > y0 + A/2)[0]
w = (x[ueber[-1]] - x[ueber[0]]) / 2.3548
p, c = curve_fit(f, x, y, p0=[y0, A, x[i], w])
print(p, np.sqrt(np.diag(c)))
"""


def dateien(ordner, n):
    zufall = random.Random(7)
    xs = [10.0 * i / n for i in range(n)]
    ys = [1 + 5 * math.exp(-(x - 4.2) ** 2 / (2 * 0.49)) + zufall.gauss(0, 0.05) for x in xs]
    csv = os.path.join(ordner, "peak.csv")
    tab = os.path.join(ordner, "peak.tab")
    with open(csv, "w") as datei:
        datei.writelines(f"{x!r};{y!r}\n" for x, y in zip(xs, ys))
    with open(tab, "w", newline="") as datei:
        datei.write(f"[Daten]\r\nAnzahl={n}\r\n")
        datei.writelines(f"x{i}={x!r}\r\ny{i}={y!r}\r\n" for i, (x, y) in enumerate(zip(xs, ys)))
    return tab, csv


def zeit(befehl):
    anfang = time.perf_counter()
    subprocess.run(befehl, check=True, stdout=subprocess.DEVNULL)
    return time.perf_counter() - anfang


def scipy_python():
    for python in ("python3", "/usr/bin/python3"):
        if subprocess.run([python, "-c", "import scipy"], capture_output=True).returncode == 0:
            return python
    return None


def main():
    argumente = argparse.ArgumentParser()
    argumente.add_argument("--build", default="build")
    argumente.add_argument("--punkte", type=int, default=1000000)
    argumente.add_argument("--runden", type=int, default=3)
    a = argumente.parse_args()
    cli = os.path.join(a.build, "src", "cli", "fitwerk-cli")
    python = scipy_python()
    with tempfile.TemporaryDirectory() as ordner:
        tab, csv = dateien(ordner, a.punkte)
        fitwerk, scipy = [], []
        for _ in range(a.runden):
            fitwerk.append(zeit([cli, "fit", tab, "--modell", "gauss"]))
            if python:
                scipy.append(zeit([python, "-c", SCIPY_FIT, csv]))
        print(f"{a.punkte} Punkte, Gauß-Peak mit 4 Parametern, Median aus {a.runden} Läufen")
        print(f"  fitwerk-cli --modell gauss  {statistics.median(fitwerk):8.3f} s")
        if scipy:
            print(f"  scipy curve_fit             {statistics.median(scipy):8.3f} s")
            print(f"  Verhältnis Fitwerk/SciPy    {statistics.median(fitwerk) / statistics.median(scipy):8.2f}")


if __name__ == "__main__":
    main()
