@echo off
rem Solq.txt beside this file: the next cell to fill, and why.
cd /d "%~dp0"
nuperika.exe --hint Solq.txt
pause
