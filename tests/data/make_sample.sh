#!/bin/sh
# Writes sample-gb18030.zmt: a 3 x 4 document with one competitor, Chinese
# names, roof marks in Positive mode, a description and a memo, as a document
# saved on Chinese Windows looks (GB18030, CR LF). Keys are in the order the
# program writes them, so saving the opened sample gives the same bytes.
set -eu
cd "$(dirname "$0")"
{
cat <<'DOC'
[矩阵规划(ZMT)]
cor1=真
cor2=假
cor3=假
DI1=+
DI2=-
DI3=+
DI4=
T1=重量
T2=电池寿命
T3=屏幕尺寸
T4=价格
DOC
for k in 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do echo "T$k="; done
cat <<'DOC'
C1=轻便
CI1=5
CCA1=3
CCB1=
CS1=4
CT1=5
SP1=1.5
C1T1=9
C1T2=3
C1T3=
C1T4=1
C2=续航时间长
CI2=4
CCA2=2
CCB2=
CS2=5
CT2=5
SP2=1.0
C2T1=3
C2T2=9
C2T3=1
C2T4=
C3=屏幕清晰
CI3=3
CCA3=4
CCB3=
CS3=3
CT3=4
SP3=1.2
C3T1=
C3T2=1
C3T3=9
C3T4=3
CCA=竞争者甲
CCB=
CS=本公司
TCA=竞争者甲
TCB=
TS=本公司
TCA1=2
TCB1=
TS1=4
IT1=5
TCA2=3
TCB2=
TS2=4
IT2=4
TCA3=4
TCB3=
TS3=3
IT3=4
TCA4=1
TCB4=
TS4=5
IT4=5
CORR1=100B
CORR2=101D
CORR3=102Y
CORR4=103D
CORR5=104D
CORR6=105B
[Table]
Content=A
Content1=技术#hhf特性
Content2=顾客#hhf心声
[ZMT6]
Qtyt=4
Qtyc=3
Qtyo=1
Hg=20
Rh=180
[Title]
Content=项目名称：手机#hhf#hhf作者：张三
[Memo]
Content=备忘：#hhf第二行
DOC
} | iconv -f UTF-8 -t GB18030 | sed 's/$/\r/' > sample-gb18030.zmt
