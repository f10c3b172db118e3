#!/bin/sh
# Writes a full 15 x 20 document with two competitors, every input cell valid,
# Chinese names and marked roof cells, to the file named by $1 (GB18030, CR LF),
# for "zmt-bench open".
set -eu
out="${1:?usage: make-full-document.sh FILE}"
{
echo "[矩阵规划(ZMT)]"
echo "cor1=假"; echo "cor2=假"; echo "cor3=假"
for k in $(seq 1 20); do
  if [ $((k % 2)) -eq 1 ]; then echo "DI$k=+"; else echo "DI$k=-"; fi
done
for k in $(seq 1 20); do echo "T$k=技术要求$k"; done
rel="9 3 1 X"
for j in $(seq 1 15); do
  echo "C$j=客户需求$j"
  echo "CI$j=$((1 + j % 10))"
  echo "CCA$j=$((1 + (j + 1) % 5))"
  echo "CCB$j=$((1 + (j + 2) % 5))"
  echo "CS$j=$((1 + (j + 3) % 5))"
  echo "CT$j=$((1 + (j + 4) % 5))"
  if [ $((j % 3)) -eq 0 ]; then echo "SP$j=1.5"; else echo "SP$j=1.0"; fi
  for k in $(seq 1 20); do
    v=$(echo $rel | cut -d' ' -f$(( (j * 7 + k * 3) % 4 + 1 )))
    [ "$v" = X ] && v=
    echo "C${j}T$k=$v"
  done
done
echo "CCA=竞争者甲"; echo "CCB=竞争者乙"; echo "CS=本公司"
echo "TCA=竞争者甲"; echo "TCB=竞争者乙"; echo "TS=本公司"
for k in $(seq 1 20); do
  echo "TCA$k=$((1 + (k + 1) % 5))"
  echo "TCB$k=$((1 + (k + 2) % 5))"
  echo "TS$k=$((1 + (k + 3) % 5))"
  echo "IT$k=$((1 + (k + 4) % 5))"
done
for m in $(seq 1 190); do
  case $((m % 5)) in 0) l=B ;; 1) l=Y ;; *) l=D ;; esac
  echo "CORR$m=$((99 + m))$l"
done
echo "[Table]"
echo "Content=A"
echo "Content1=技术要求"
echo "Content2=客户需求"
echo "[ZMT6]"
echo "Qtyt=20"; echo "Qtyc=15"; echo "Qtyo=0"; echo "Hg=17"; echo "Rh=160"
echo "[Title]"
echo "Content="
} | sed 's/$/\r/' | iconv -f utf-8 -t gb18030 > "$out"
