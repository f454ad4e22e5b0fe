"Jacket"
"Leg A2"
0
225
210000
.6
0
3000
600
20
-100
7
"a later field"
1E+40
