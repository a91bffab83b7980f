" Loads editors/vim/syntax/dvl.vim on a sample and checks the syntax group
" at chosen places. Run as:
"   vim -Nu NONE -i NONE -es --cmd 'let g:dvl_vim="<editors/vim>"' \
"       --cmd 'let g:dvl_report="<file>"' -S check_vim_syntax.vim
" It writes what it found into the report and quits with status 1 on a
" mismatch.

let s:lines = [
      \ 'start:  LOAD s00, 1f   ; clear TODO',
      \ '        JUMP NZ, start',
      \ 'CONSTANT led, 01',
      \ '        returni enable',
      \ ]
" [line, column, expected group]
let s:checks = [
      \ [1, 1, 'dvlLabel'], [1, 9, 'dvlInstruction'], [1, 14, 'dvlRegister'],
      \ [1, 19, 'dvlNumber'], [1, 24, 'dvlComment'], [1, 32, 'dvlTodo'],
      \ [2, 9, 'dvlControl'], [2, 14, 'dvlFlag'], [3, 1, 'dvlDirective'],
      \ [3, 15, 'dvlNumber'], [4, 9, 'dvlControl'], [4, 17, 'dvlInstruction'],
      \ ]

execute 'set runtimepath^=' . g:dvl_vim
filetype on
syntax on
enew
call setline(1, s:lines)
set filetype=dvl
let s:failures = 0
let s:report = []
for [s:l, s:c, s:want] in s:checks
  let s:got = synIDattr(synID(s:l, s:c, 1), 'name')
  if s:got !=# s:want
    let s:failures += 1
    call add(s:report, 'FAIL: line ' . s:l . ' column ' . s:c . ': expected ' . s:want . ', got ' . s:got)
  endif
endfor
call add(s:report, 'vim syntax: ' . (len(s:checks) - s:failures) . ' passed, ' . s:failures . ' failed')
call writefile(s:report, g:dvl_report)
execute s:failures == 0 ? 'qall!' : 'cquit!'
