" Reads lines as vorel2-asm writes them through the compiler file
" editors/vim/compiler/vorel2asm.vim and checks the quickfix list: one entry
" per error or warning, its notes part of its text. Run as:
"   vim -Nu NONE -i NONE -es --cmd 'let g:dvl_vim="<editors/vim>"' \
"       --cmd 'let g:dvl_report="<file>"' -S check_vim_compiler.vim
" It writes what it found into the report and quits with status 1 on a
" mismatch.

let s:output = [
      \ "p.dvl:1:1: error: LAOD is not a valid instruction.",
      \ "p.dvl:1:1: note: did you mean 'LOAD'?",
      \ "LAOD s00, 01",
      \ "^~~~",
      \ "p.dvl:4:9: warning: instruction can never be reached [-Wunreachable]",
      \ "p.dvl:4:9: note: it follows the unconditional JUMP on line 3, with no label between",
      \ "        LOAD s01, 02",
      \ "        ^~~~",
      \ "p.dvl:7:14: error: value '140' is out of range: a constant is 00 to FF",
      \ "p.dvl:7:14: note: Invalid second operand: 140",
      \ "p.dvl:7:14: note: This does not match a valid register name or",
      \ "q.dvl: error: cannot read the source: no such file",
      \ "q.dvl: note: give another name",
      \ "p.dvl: 3 of 1024 words, last address 002",
      \ ]
" [line, column, type, text]
let s:expected = [
      \ [1, 1, 'E', "LAOD is not a valid instruction.\ndid you mean 'LOAD'?"],
      \ [4, 9, 'W', "instruction can never be reached [-Wunreachable]\nit follows the unconditional JUMP on line 3, with no label between"],
      \ [7, 14, 'E', "value '140' is out of range: a constant is 00 to FF\nInvalid second operand: 140\nThis does not match a valid register name or"],
      \ [0, 0, 'E', "cannot read the source: no such file\ngive another name"],
      \ ]

execute 'set runtimepath^=' . g:dvl_vim
compiler vorel2asm
let s:file = tempname()
call writefile(s:output, s:file)
execute 'cgetfile ' . s:file
call delete(s:file)
let s:found = []
for s:entry in getqflist()
  if s:entry.valid
    call add(s:found, [s:entry.lnum, s:entry.col, s:entry.type, s:entry.text])
  endif
endfor
if s:found == s:expected
  call writefile(['Vim compiler: ' . len(s:found) . ' entries as expected'], g:dvl_report)
  qall!
endif
call writefile(['FAIL: Vim compiler: expected ' . string(s:expected), '  found ' . string(s:found)],
      \ g:dvl_report)
cquit!
