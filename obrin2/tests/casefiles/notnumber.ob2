"Jacket"
"Leg A2"
0
225
210000
.6
0
3000
600
abc
-100
