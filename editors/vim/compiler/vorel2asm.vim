" Vim compiler file for vorel2-asm: :compiler vorel2asm, then :make % and
" :copen jump to every error and warning, each with its notes.

if exists('current_compiler')
  finish
endif
let current_compiler = 'vorel2asm'

if exists(':CompilerSet') != 2
  command -nargs=* CompilerSet setlocal <args>
endif

CompilerSet makeprg=vorel2-asm\ -q
" An error or warning with its notes is one entry: the notes continue it.
CompilerSet errorformat=%E%f:%l:%c:\ error:\ %m,%W%f:%l:%c:\ warning:\ %m,
      \%C%f:%l:%c:\ note:\ %m,%E%f:\ error:\ %m,%W%f:\ warning:\ %m,%C%f:\ note:\ %m,%-G%.%#
