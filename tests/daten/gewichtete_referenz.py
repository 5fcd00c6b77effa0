# References of tests/regression/Gewichtete_Anpassung_test.cpp: weighted least squares in
# 60-digit decimal arithmetic, normal equations (XᵀWX)c = XᵀWy solved by Gauss-Jordan,
# covariance s²(XᵀWX)⁻¹ with s² = χ²/ν, or (XᵀWX)⁻¹ unscaled. The transformed models fit
# their straight line in ln X, ln Y or 1/X; ln Y carries the weight w·Y².
from decimal import Decimal as D, getcontext
getcontext().prec = 60
X = [D(v) for v in ["1","2","3","4","5","6","7","8"]]
Y = [D(v) for v in ["2.3","4.1","7.9","12.2","19.8","31.5","50.1","79.6"]]
U = [D(v) for v in ["0.1","0.2","0.2","0.5","0.8","1","2","4"]]
def w_of(s, x, y, u):
    return {"U2": 1/(u*u), "X": 1/x, "X2": 1/(x*x), "Y": 1/y, "Y2": 1/(y*y), "Keine": D(1)}[s]
def solve(A, b):
    n=len(A); M=[row[:]+[bb] for row,bb in zip(A,b)]
    for i in range(n):
        p=max(range(i,n), key=lambda r: abs(M[r][i])); M[i],M[p]=M[p],M[i]
        for r in range(n):
            if r!=i:
                f=M[r][i]/M[i][i]
                M[r]=[a-f*c for a,c in zip(M[r],M[i])]
    return [M[i][n]/M[i][i] for i in range(n)]
def inv(A):
    n=len(A)
    cols=[solve(A,[D(1) if i==j else D(0) for i in range(n)]) for j in range(n)]
    return [[cols[j][i] for j in range(n)] for i in range(n)]
def wls(us, vs, ws, basis):
    Phi=[[f(u) for f in basis] for u in us]
    m=len(basis)
    A=[[sum(w*r[i]*r[j] for w,r in zip(ws,Phi)) for j in range(m)] for i in range(m)]
    b=[sum(w*r[i]*v for w,r,v in zip(ws,Phi,vs)) for i in range(m)]
    c=solve(A,b)
    chi2=sum(w*(v-sum(ci*ri for ci,ri in zip(c,r)))**2 for w,r,v in zip(ws,Phi,vs))
    nu=len(us)-m
    Ai=inv(A)
    s2=chi2/nu
    return c, [(s2*Ai[i][i]).sqrt() for i in range(m)], [Ai[i][i].sqrt() for i in range(m)], chi2, nu
def fmt(v): return format(v, '.17g') if False else ('%.20e' % v)
models = {
 "L_Regression": (lambda x: x, lambda y: y, False, [lambda u: D(1), lambda u: u]),
 "Ln_Regression": (lambda x: x.ln(), lambda y: y, False, [lambda u: D(1), lambda u: u]),
 "E_Regression": (lambda x: x, lambda y: y.ln(), True, [lambda u: D(1), lambda u: u]),
 "P_Regression": (lambda x: x.ln(), lambda y: y.ln(), True, [lambda u: D(1), lambda u: u]),
 "I_Regression": (lambda x: 1/x, lambda y: y, False, [lambda u: D(1), lambda u: u]),
 "Q_Regression": (lambda x: x, lambda y: y, False, [lambda u: D(1), lambda u: u, lambda u: u*u]),
 "Poly_Regress": (lambda x: x, lambda y: y, False, [lambda u: D(1), lambda u: u, lambda u: u*u, lambda u: u**3]),
}
print("// scheme, mode, {coefficients}, {standard errors scaled}, {standard errors absolute}, chi2")
for s in ["U2","X","X2","Y","Y2"]:
    for name,(tu,tv,lny,basis) in models.items():
        us=[tu(x) for x in X]; vs=[tv(y) for y in Y]
        ws=[w_of(s,x,y,u)*(y*y if lny else 1) for x,y,u in zip(X,Y,U)]
        c,se,sea,chi2,nu=wls(us,vs,ws,basis)
        print("    {Gewichtung::%s, %s, {%s}, {%s}, {%s}, %s}," % (s, name, ", ".join(fmt(v) for v in c),
              ", ".join(fmt(v) for v in se), ", ".join(fmt(v) for v in sea), fmt(chi2)))

# The formula a*exp(b*x) weighted by 1/u²: Gauss-Newton in 60 digits from the weighted
# log-linear line until the step vanishes; covariance s²(JᵀWJ)⁻¹ and (JᵀWJ)⁻¹.
ws=[1/(u*u) for u in U]
a, b = D("0.498211895602263588057").exp(), D("0.493145518605372978893")
for _ in range(100):
    J=[[(b*x).exp(), a*x*(b*x).exp()] for x in X]
    r=[y-a*(b*x).exp() for x,y in zip(X,Y)]
    A=[[sum(w*j[i]*j[k] for w,j in zip(ws,J)) for k in range(2)] for i in range(2)]
    g=[sum(w*j[i]*ri for w,j,ri in zip(ws,J,r)) for i in range(2)]
    d=solve(A,g); a+=d[0]; b+=d[1]
    if abs(d[0])+abs(d[1]) < D("1e-50"): break
J=[[(b*x).exp(), a*x*(b*x).exp()] for x in X]
A=[[sum(w*j[i]*j[k] for w,j in zip(ws,J)) for k in range(2)] for i in range(2)]
chi2=sum(w*(y-a*(b*x).exp())**2 for w,x,y in zip(ws,X,Y)); Ai=inv(A); s2=chi2/(len(X)-2)
print("// a*exp(b*x), 1/u²:", ", ".join(fmt(v) for v in [a, b, (s2*Ai[0][0]).sqrt(), (s2*Ai[1][1]).sqrt(), Ai[0][0].sqrt(), Ai[1][1].sqrt(), chi2]))

# The straight line weighted by 1/u²: the prediction half-width at X = 4.5 over t, with u
# there interpolated between (4, 0.5) and (5, 0.8): s·√(1/w0 + 1/Σw + (x − x̄w)²/Sxx).
ws=[1/(u*u) for u in U]; sw=sum(ws)
mx=sum(w*x for w,x in zip(ws,X))/sw; my=sum(w*y for w,y in zip(ws,Y))/sw
sxx=sum(w*(x-mx)**2 for w,x in zip(ws,X)); sxy=sum(w*(x-mx)*(y-my) for w,x,y in zip(ws,X,Y))
b=sxy/sxx; a=my-b*mx; chi2=sum(w*(y-a-b*x)**2 for w,x,y in zip(ws,X,Y)); s2=chi2/(len(X)-2)
x0=D("4.5"); u0=D("0.65"); f=(1/(1/(u0*u0)) + 1/sw + (x0-mx)**2/sxx).sqrt()
print("// band at 4.5 over t, scaled and absolute:", fmt(a+b*x0), fmt(s2.sqrt()*f), fmt(f))
syy=sum(w*(y-my)**2 for w,y in zip(ws,Y)); print("// weighted R2:", fmt(1-chi2/syy))

# The parabola weighted by 1/y²: the prediction half-width at X = 4.5 over t, with the
# weight there from the fitted curve, w0 = 1/F(4.5)²: s·√(1/w0 + φᵀ(XᵀWX)⁻¹φ), φ = (1, x, x²).
ws=[1/(y*y) for y in Y]
basis=[lambda u: D(1), lambda u: u, lambda u: u*u]
Phi=[[f(x) for f in basis] for x in X]
A=[[sum(w*r[i]*r[j] for w,r in zip(ws,Phi)) for j in range(3)] for i in range(3)]
c,_,_,chi2,nu=wls(X,Y,ws,basis); Ai=inv(A)
x0=D("4.5"); phi=[f(x0) for f in basis]; F0=sum(ci*p for ci,p in zip(c,phi))
q=sum(phi[i]*Ai[i][j]*phi[j] for i in range(3) for j in range(3))
print("// parabola 1/y2 at 4.5: F, half-width over t:", fmt(F0), fmt((chi2/nu*(F0*F0+q)).sqrt()))
