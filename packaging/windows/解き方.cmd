@echo off
rem Solq.txt beside this file: every step, as a person solves it.
cd /d "%~dp0"
nuperika.exe --explain Solq.txt
pause
