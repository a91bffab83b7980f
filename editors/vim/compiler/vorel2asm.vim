" Vim compiler file for vorel2-asm: :compiler vorel2asm, then :make % and
" :copen jump to every error and warning.

if exists('current_compiler')
  finish
endif
let current_compiler = 'vorel2asm'

if exists(':CompilerSet') != 2
  command -nargs=* CompilerSet setlocal <args>
endif

CompilerSet makeprg=vorel2-asm\ -q
CompilerSet errorformat=%f:%l:%c:\ %trror:\ %m,%f:%l:%c:\ %tarning:\ %m,%f:%l:%c:\ %tote:\ %m,%f:\ %trror:\ %m,%-G%.%#
